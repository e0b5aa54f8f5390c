#pragma once

class QWidget;

namespace ui {

// Shows `control`'s tool tip beside it when the pointer rests on it, where Qt would put it at
// the pointer, over the control: below the part of the control that is on screen, or above
// or beside it where the screen has no room below, and wrapped where the screen is narrower
// than the tip. The tip goes when the pointer leaves or presses.
void showTipBeside(QWidget& control);

}  // namespace ui
