#pragma once

#include <memory>
#include <span>

#include "ui/form_window.h"
#include "ui/layout.h"

namespace ui {

// Builds a window and every control of its layout table at their layout values. Controls
// are stacked as listed, the first on top; a control names its container in `parent`,
// which must stand earlier in the table.
[[nodiscard]] std::unique_ptr<FormWindow> buildWindow(const WindowDesign& design,
                                                      std::span<const ControlDesign> controls);

// The slow part of building a window, done ahead of time where the program would wait
// anyway: decoding its icon and its controls' pictures, loading their fonts, laying out their
// texts and rendering their glyphs. Building the window later finds all of it ready. No
// widget is made.
void prepareWindow(const WindowDesign& design);
void prepareControl(const WindowDesign& design, const ControlDesign& control);

}  // namespace ui
