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
        // A chart that was closed has brought the farewell window, which the user is to
        // answer: the chart comes to the front only while it is open.
        if (registry().window(WindowKind::Elemra) != nullptr) {
            registry().show(WindowKind::Elemra);
        }
    });
}

}  // namespace app
