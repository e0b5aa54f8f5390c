#include "app/splash_window.h"

#include <QKeyEvent>
#include <QTimer>

#include "app/application_info.h"
#include "app/splash_layout.h"
#include "app/warm_up.h"
#include "app/window_registry.h"
#include "ui/convert.h"
#include "ui/widgets.h"

namespace app {

SplashWindow::SplashWindow(WindowRegistry& registry, WindowKind kind) : Form(registry, kind) {}

const ui::WindowSpec& SplashWindow::windowSpec() const {
    return kSplashWindow;
}

std::span<const ui::ControlSpec> SplashWindow::controls() const {
    return kSplashControls;
}

void SplashWindow::connectHandlers() {
    QObject::connect(control<QTimer>("tmrSplesh"), &QTimer::timeout, [this] { handOver(); });
    // A character key while the splash is up leads on at once, as the tick would.
    window()->onKeyPreview = [this](QKeyEvent* event) {
        if (!event->text().isEmpty()) {
            handOver();
        }
    };
}

void SplashWindow::onLoad() {
    auto* version = control<ui::Label>("lblVersion");
    version->setCaption(QStringLiteral("Version %1.%2.%3")
                            .arg(ApplicationInfo::major)
                            .arg(ApplicationInfo::minor)
                            .arg(ApplicationInfo::revision));
    version->fitToText();
    auto* productName = control<ui::Label>("lblProductName");
    productName->setCaption(ui::toQString(ApplicationInfo::title));
    productName->fitToText();
    warmUpBehind(*window());
}

void SplashWindow::handOver() {
    auto* timer = control<QTimer>("tmrSplesh");
    if (timer == nullptr || !timer->isActive()) {
        return;  // the splash hands over once only
    }
    registry().hide(WindowKind::frmSplash);
    registry().show(WindowKind::Elemra);
    registry().show(WindowKind::welcomesplash);
    timer->stop();
}

}  // namespace app
