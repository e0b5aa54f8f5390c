#pragma once

class QWidget;

namespace ui {

// Asks the desktop to keep a top-level window out of the task bar and pager. Call before
// the window is first shown; on platforms without such a request it does nothing.
void keepOffTaskbar(QWidget& window);

}  // namespace ui
