#pragma once

// A window larger than the screen it opens on shows its content through a smaller client
// area, with scroll bars, so that every control stays reachable.

#include <QSize>

class QWidget;

namespace ui {

// The scroll bars' thickness in the program's own style.
[[nodiscard]] int scrollBarExtent();

// The size of the window's content as it was laid out, whether it scrolls or not.
[[nodiscard]] QSize contentSize(const QWidget& window);

// Gives `window`, which does not scroll yet, the client size `client`, smaller than its size
// in at least one direction, and moves its controls, unchanged, into a scrolled area of that
// size. Keyboard focus scrolls the control that takes it into view.
void scrollContent(QWidget& window, QSize client);

// Gives `window` the client size `client`, whether it scrolls already or not: its content
// scrolls where `client` is smaller than the content, and stands in the window as it was laid
// out where `client` is the content's size. For a screen that changes while windows are open.
void fitContent(QWidget& window, QSize client);

// Scrolls `control` into view where its window scrolls; elsewhere it does nothing. For a
// control that shows where the keyboard is without taking the focus (the chart's selection).
void scrollIntoView(QWidget& control);

}  // namespace ui
