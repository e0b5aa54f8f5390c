#pragma once

// The program's own colours and style. The layouts were designed with fixed colours, and
// their system colours stand for the light grey desktop they were drawn on: a dark scheme,
// another Qt style or a platform theme (qt6ct and the like) must not turn a hint into white
// on pale yellow. Every window, and every message box, is drawn with these instead of the
// application's.

#include <QFont>
#include <QPalette>

class QStyle;
class QWidget;

namespace ui {

// The light palette the windows were designed against, in every colour group and role.
[[nodiscard]] const QPalette& ownPalette();

// The style that draws the value boxes, buttons and message boxes whatever style the
// application has.
[[nodiscard]] QStyle* ownStyle();

// The font of texts that the layouts give no font of their own (the message box).
[[nodiscard]] QFont ownMessageFont();

// Gives `window` and every widget inside it the program's style; called once its widgets
// are built, as a widget's style does not pass on to its children.
void adoptOwnStyle(QWidget& window);

}  // namespace ui
