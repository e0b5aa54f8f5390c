#include "app/windows/welcome_window.h"

#include <QPushButton>

#include "app/registry/window_registry.h"
#include "app/windows/welcome_layout.h"

namespace app {

WelcomeWindow::WelcomeWindow(WindowRegistry& registry, WindowKind kind)
    : Form(registry, kind, kWelcomeLayout) {}

void WelcomeWindow::connectHandlers() {
    QObject::connect(control<QPushButton>(kWelcomeOk), &QPushButton::clicked, [this] {
        registry().hide(WindowKind::welcomesplash);
        registry().show(WindowKind::Elemra);
    });
}

}  // namespace app
