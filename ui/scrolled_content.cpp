#include "ui/scrolled_content.h"

#include <QApplication>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include "ui/look.h"

namespace ui {

int scrollBarExtent() {
    return ownStyle()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void scrollContent(QWidget& window, QSize client) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrolledContent"));
    content->setFixedSize(window.size());
    // Reparenting keeps the controls' order, and so their stacking and the focus chain.
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool hidden =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(content);
        control->setVisible(!hidden);
    }
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // The window's own background shows around and under the content, as before.
    area->viewport()->setAutoFillBackground(false);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    adoptOwnStyle(*area);
    area->setGeometry(0, 0, client.width(), client.height());
    window.setMinimumSize(client);
    window.setMaximumSize(client);
    window.resize(client);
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

void scrollIntoView(QWidget& control) {
    if (auto* area = control.window()->findChild<QScrollArea*>(QStringLiteral("scrollArea"))) {
        area->ensureWidgetVisible(&control);
    }
}

}  // namespace ui
