#pragma once

#include <QString>

class QWidget;

namespace ui {

// The modal message box: `text`, one plain OK button, no icon. It is a child of `owner`, the
// window that shows it, so that the window manager keeps the two together: the box stays in
// front of its owner and is minimised and restored with it, never left minimised on its own
// while its owner waits for it. Drawn in the program's own colours.
void showMessageBox(const QString& title, const QString& text, QWidget* owner);

}  // namespace ui
