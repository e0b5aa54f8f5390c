#include "app/farewell_window.h"

#include <QPushButton>

#include "app/farewell_layout.h"
#include "app/window_registry.h"
#include "ui/widgets.h"

namespace app {

FarewellWindow::FarewellWindow(WindowRegistry& registry, WindowKind kind) : Form(registry, kind) {}

const ui::WindowSpec& FarewellWindow::windowSpec() const {
    return kFarewellWindow;
}

std::span<const ui::ControlSpec> FarewellWindow::controls() const {
    return kFarewellControls;
}

void FarewellWindow::connectHandlers() {
    auto end = [this] { registry().endProgram(); };
    QObject::connect(control<QPushButton>("Command1"), &QPushButton::clicked, end);
    QObject::connect(control<ui::PictureBox>("Picture1")->area(), &ui::PictureArea::clicked, end);
}

void FarewellWindow::onUnload() {
    registry().endProgram();
}

}  // namespace app
