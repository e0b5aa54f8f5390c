#pragma once

// A window larger than the screen it opens on shows its content through a smaller client
// area, with scroll bars, so that every control stays reachable.

#include <QSize>

class QWidget;

namespace ui {

// The scroll bars' thickness in the program's own style.
[[nodiscard]] int scrollBarExtent();

// Gives `window` the client size `client`, smaller than its designed size in at least one
// direction, and moves its controls, unchanged, into a scrolled area of that size. Keyboard
// focus scrolls the control that takes it into view.
void scrollContent(QWidget& window, QSize client);

// Scrolls `control` into view where its window scrolls; elsewhere it does nothing. For a
// control that shows where the keyboard is without taking the focus (the chart's selection).
void scrollIntoView(QWidget& control);

}  // namespace ui
