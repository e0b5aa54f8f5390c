#pragma once

// The one place where the layouts' twips, colours and fonts become Qt's pixels, colours and
// fonts.

#include <QColor>
#include <QFont>
#include <QRect>
#include <string>

#include "ui/layout.h"

namespace ui {

[[nodiscard]] QRect toQRect(const TwipRect& rect);
[[nodiscard]] QColor toQColor(Colour colour);
// The font of a design. Its family must have been registered for it to be found.
[[nodiscard]] QFont toQFont(const FontDesign& font);
// Registers the built-in family that stands in for the design's face, once per family.
void registerFontFamily(const FontDesign& font);
[[nodiscard]] QString toQString(std::string_view text);

// `text` in the language shown, translated in `context`: unchanged in English.
[[nodiscard]] QString translated(std::string_view context, std::string_view text);
// The same as UTF-8, for the plain C++ code that takes an elements::Translate.
[[nodiscard]] std::string translatedUtf8(std::string_view context, std::string_view text);
// A text of `design`'s layout in the language shown.
[[nodiscard]] QString translated(const WindowDesign& design, std::string_view text);

// The free font family that stands in for a face name of the layouts.
[[nodiscard]] QString familyFor(std::string_view face);

}  // namespace ui
