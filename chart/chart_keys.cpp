#include "chart/chart_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "ui/widgets.h"

namespace chart {

namespace {

std::optional<ChartKey> chartKey(int key) {
    switch (key) {
        case Qt::Key_Left:
            return ChartKey::Left;
        case Qt::Key_Right:
            return ChartKey::Right;
        case Qt::Key_Up:
            return ChartKey::Up;
        case Qt::Key_Down:
            return ChartKey::Down;
        case Qt::Key_Home:
            return ChartKey::Home;
        case Qt::Key_End:
            return ChartKey::End;
        default:
            return std::nullopt;
    }
}

bool opensCell(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

class PressKeys : public QObject {
  public:
    explicit PressKeys(ui::Label& region) : QObject(&region), region_(region) {
        region.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &region_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
            return false;
        }
        if (opensCell(key->key())) {
            emit region_.clicked();
            return true;
        }
        return false;
    }

  private:
    ui::Label& region_;
};

}  // namespace

void pressWithKeys(ui::Label& region) {
    new PressKeys(region);
}

PictureKeys::PictureKeys(QWidget& picture, std::function<void(ChartKey)> move,
                         std::function<void()> open, std::function<void()> focused)
    : QObject(&picture),
      picture_(picture),
      move_(std::move(move)),
      open_(std::move(open)),
      focused_(std::move(focused)) {
    // Qt announces the newly focused widget after its focus event has been delivered.
    announceFocus_.setSingleShot(true);
    announceFocus_.setInterval(0);
    QObject::connect(&announceFocus_, &QTimer::timeout, this, [this] {
        if (picture_.hasFocus()) {
            focused_();
        }
    });
    picture.installEventFilter(this);
}

bool PictureKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &picture_ && event->type() == QEvent::FocusIn) {
        announceFocus_.start();
        return false;
    }
    if (watched != &picture_ || event->type() != QEvent::KeyPress || !picture_.hasFocus()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys with Ctrl, Alt or Meta belong to the window manager and the platform.
    if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) {
        return false;
    }
    if (const std::optional<ChartKey> move = chartKey(key->key())) {
        move_(*move);
        return true;
    }
    if (opensCell(key->key())) {
        open_();
        return true;
    }
    return false;
}

}  // namespace chart
