#include "ui/tips.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "ui/placement.h"

namespace ui {

namespace {

// The one tip window, made when a tip is first shown.
QPointer<QLabel>& tipPointer() {
    static QPointer<QLabel> tip;
    return tip;
}

QLabel& tipWindow() {
    QPointer<QLabel>& tip = tipPointer();
    if (tip.isNull()) {
        tip = new QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
        tip->setObjectName(QStringLiteral("tip"));
        tip->setForegroundRole(QPalette::ToolTipText);
        tip->setBackgroundRole(QPalette::ToolTipBase);
        tip->setAutoFillBackground(true);
        tip->setFrameStyle(QFrame::Box | QFrame::Plain);
        tip->setMargin(3);
        tip->setTextFormat(Qt::PlainText);
        tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return *tip;
}

PixelRect toPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

void showTip(QWidget& control) {
    QLabel& tip = tipWindow();
    const QRect screen = control.screen()->availableGeometry();
    tip.setText(control.toolTip());
    tip.setWordWrap(false);
    tip.adjustSize();
    QSize size = tip.size();
    if (size.width() > screen.width()) {
        tip.setWordWrap(true);
        size = QSize(screen.width(), tip.heightForWidth(screen.width()));
    }
    QRect visible = control.visibleRegion().boundingRect();
    if (visible.isEmpty()) {
        visible = control.rect();
    }
    const PixelRect anchor =
        toPixelRect(QRect(control.mapToGlobal(visible.topLeft()), visible.size()));
    const PixelRect place = placeTip(anchor, size.width(), size.height(), toPixelRect(screen));
    tip.setGeometry(place.left, place.top, place.width, place.height);
    tip.show();
    tip.raise();
}

void hideTip() {
    if (QLabel* tip = tipPointer()) {
        tip->hide();
    }
}

class TipBeside : public QObject {
  public:
    explicit TipBeside(QWidget& control) : QObject(&control), control_(control) {
        control.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &control_) {
            return false;
        }
        switch (event->type()) {
            case QEvent::ToolTip:
                if (control_.toolTip().isEmpty()) {
                    return false;
                }
                showTip(control_);
                return true;
            case QEvent::Leave:
            case QEvent::MouseButtonPress:
            case QEvent::Hide:
            case QEvent::WindowDeactivate:
                hideTip();
                return false;
            default:
                return false;
        }
    }

  private:
    QWidget& control_;
};

}  // namespace

void showTipBeside(QWidget& control) {
    new TipBeside(control);
}

}  // namespace ui
