#include "ui/screen_changes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace ui {

namespace {

class ScreenWatch : public QObject {
  public:
    explicit ScreenWatch(std::function<void()> changed) {
        // The signals of one change arrive together (a new size, and with it a new available
        // area) and get one answer; the window manager's own answer to the change may move
        // the available area again later, which gets another.
        settle_.setSingleShot(true);
        settle_.setInterval(0);
        connect(&settle_, &QTimer::timeout, this, std::move(changed));
        for (QScreen* screen : QGuiApplication::screens()) {
            watch(screen);
        }
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            watch(screen);
            settle_.start();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, &settle_, qOverload<>(&QTimer::start));
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &settle_,
                qOverload<>(&QTimer::start));
    }

  private:
    void watch(QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, &settle_, qOverload<>(&QTimer::start));
        connect(screen, &QScreen::availableGeometryChanged, &settle_, qOverload<>(&QTimer::start));
        connect(screen, &QScreen::logicalDotsPerInchChanged, &settle_, qOverload<>(&QTimer::start));
    }

    QTimer settle_;
};

}  // namespace

std::unique_ptr<QObject> watchScreens(std::function<void()> changed) {
    return std::make_unique<ScreenWatch>(std::move(changed));
}

}  // namespace ui
