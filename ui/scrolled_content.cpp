#include "ui/scrolled_content.h"

#include <QApplication>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include "ui/look.h"

namespace ui {

namespace {

// The scrolled area, which keeps the window's own size limits to give them back.
class ScrolledArea : public QScrollArea {
  public:
    explicit ScrolledArea(QWidget& window)
        : QScrollArea(&window), minimum_(window.minimumSize()), maximum_(window.maximumSize()) {}

    void restoreLimits(QWidget& window) const {
        window.setMinimumSize(minimum_);
        window.setMaximumSize(maximum_);
    }

  private:
    QSize minimum_;
    QSize maximum_;
};

ScrolledArea* scrolledAreaOf(const QWidget& window) {
    return dynamic_cast<ScrolledArea*>(
        window.findChild<QScrollArea*>(QStringLiteral("scrollArea"), Qt::FindDirectChildrenOnly));
}

// Reparenting keeps the controls' order, and so their stacking and the focus chain.
void moveControls(QWidget& from, QWidget& to) {
    for (QWidget* control : from.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool hidden =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(&to);
        control->setVisible(!hidden);
    }
}

void setClientSize(QWidget& window, QSize client) {
    window.setMinimumSize(client);
    window.setMaximumSize(client);
    window.resize(client);
}

void unscrollContent(QWidget& window, ScrolledArea* area) {
    QWidget& content = *area->widget();
    const QSize size = content.size();
    moveControls(content, window);
    area->restoreLimits(window);
    delete area;  // and the content with it
    window.resize(size);
}

}  // namespace

int scrollBarExtent() {
    return ownStyle()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void scrollContent(QWidget& window, QSize client) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrolledContent"));
    content->setFixedSize(window.size());
    moveControls(window, *content);
    auto* area = new ScrolledArea(window);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // The window's own background shows around and under the content, as before.
    area->viewport()->setAutoFillBackground(false);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    adoptOwnStyle(*area);
    area->setGeometry(0, 0, client.width(), client.height());
    area->show();
    setClientSize(window, client);
    QObject::connect(qApp, &QApplication::focusChanged, area,
                     [area, content](QWidget*, QWidget* now) {
                         // A control larger than the view (the chart's picture box) is left where
                         // it is.
                         if (now != nullptr && content->isAncestorOf(now) &&
                             now->width() <= area->viewport()->width() &&
                             now->height() <= area->viewport()->height()) {
                             area->ensureWidgetVisible(now);
                         }
                     });
}

QSize contentSize(const QWidget& window) {
    const ScrolledArea* area = scrolledAreaOf(window);
    return area != nullptr ? area->widget()->size() : window.size();
}

void fitContent(QWidget& window, QSize client) {
    // Qt takes the focus from a control that changes its parent.
    QWidget* focused = window.focusWidget();
    ScrolledArea* area = scrolledAreaOf(window);
    if (area == nullptr) {
        if (client != window.size()) {
            scrollContent(window, client);
        }
    } else if (client == area->widget()->size()) {
        unscrollContent(window, area);
    } else {
        area->resize(client);
        setClientSize(window, client);
    }
    if (focused != nullptr && window.focusWidget() != focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

void scrollIntoView(QWidget& control) {
    if (auto* area = control.window()->findChild<QScrollArea*>(QStringLiteral("scrollArea"))) {
        area->ensureWidgetVisible(&control);
    }
}

}  // namespace ui
