#include "app/windows/welcome_window.h"

#include <QAccessible>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include "app/registry/window_registry.h"
#include "app/windows/welcome_layout.h"

namespace app {

namespace {

// The window's focus rests on its picture, and Enter presses the default button: a screen
// reader is told of the button, so that it says what Enter does.
class AnnounceButton : public QObject {
  public:
    AnnounceButton(QWidget& picture, QPushButton& button) : QObject(&picture) {
        // After Qt has told of the picture itself.
        announce_.setSingleShot(true);
        announce_.setInterval(0);
        QObject::connect(&announce_, &QTimer::timeout, &button, [&button] {
            QAccessibleEvent focus(&button, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        });
        picture.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            announce_.start();
        }
        return false;
    }

  private:
    QTimer announce_;
};

}  // namespace

WelcomeWindow::WelcomeWindow(WindowRegistry& registry, WindowKind kind)
    : Form(registry, kind, kWelcomeLayout) {}

void WelcomeWindow::connectHandlers() {
    new AnnounceButton(*control<QWidget>(kWelcomePicture), *control<QPushButton>(kWelcomeOk));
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
