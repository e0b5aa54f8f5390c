#include "app/windows/farewell_window.h"

#include <QPushButton>

#include "app/registry/window_registry.h"
#include "app/windows/farewell_layout.h"
#include "ui/widgets.h"

namespace app {

FarewellWindow::FarewellWindow(WindowRegistry& registry, WindowKind kind)
    : Form(registry, kind, kFarewellLayout) {}

void FarewellWindow::connectHandlers() {
    auto end = [this] { registry().endProgram(); };
    QObject::connect(control<QPushButton>(kFarewellClose), &QPushButton::clicked, end);
    QObject::connect(control<ui::PictureBox>(kFarewellPicture)->area(), &ui::PictureArea::clicked,
                     end);
}

void FarewellWindow::onLoad() {
    // The focus starts on "Close", so that Enter or Space presses it at once.
    control<QPushButton>(kFarewellClose)->setFocus(Qt::OtherFocusReason);
}

void FarewellWindow::onUnload() {
    registry().endProgram();
}

}  // namespace app
