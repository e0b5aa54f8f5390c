#pragma once

class QWidget;

namespace ui {

// Asks the desktop to keep a top-level window out of the task bar and pager. Call before
// the window is first shown; the request is made again whenever the window gets a new
// window-system surface. On platforms without such a request it does nothing.
void keepOffTaskbar(QWidget& window);

}  // namespace ui
