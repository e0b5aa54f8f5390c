#include "app/welcome_window.h"

#include <QPushButton>

#include "app/welcome_layout.h"
#include "app/window_registry.h"

namespace app {

WelcomeWindow::WelcomeWindow(WindowRegistry& registry, WindowKind kind) : Form(registry, kind) {}

const ui::WindowSpec& WelcomeWindow::windowSpec() const {
    return kWelcomeWindow;
}

std::span<const ui::ControlSpec> WelcomeWindow::controls() const {
    return kWelcomeControls;
}

void WelcomeWindow::connectHandlers() {
    QObject::connect(control<QPushButton>("Command1"), &QPushButton::clicked, [this] {
        registry().hide(WindowKind::welcomesplash);
        registry().show(WindowKind::Elemra);
    });
}

}  // namespace app
