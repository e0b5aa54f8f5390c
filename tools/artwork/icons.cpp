#include "icons.h"

#include <QLinearGradient>
#include <algorithm>

#include "element_cell.h"
#include "fonts.h"
#include "motifs.h"

namespace artwork {
namespace {

// The rounded square that both icons are drawn on, filled with a top-to-bottom gradient and
// a rim a shade darker, its edges on whole pixels so that small sizes stay crisp.
QRectF paintTile(QPainter& painter, QSize size, const QColor& top, const QColor& bottom) {
    const qreal side = std::min(size.width(), size.height());
    const qreal margin = side >= 32 ? side / 32 : 0;
    const QRectF tile(margin, margin, side - 2 * margin, side - 2 * margin);
    const qreal radius = side * 0.16;
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.save();
    painter.setPen(QPen(bottom.darker(140), std::max(1.0, side / 48)));
    painter.setBrush(fill);
    const qreal inset = painter.pen().widthF() / 2;
    painter.drawRoundedRect(tile.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
    return tile;
}

}  // namespace

void paintCellIcon(QPainter& painter, QSize size) {
    // Hydrogen's cell as the chart draws it: a gas, in yellow on the dark gas tone.
    const QRectF tile =
        paintTile(painter, size, QColor(0x4e, 0x63, 0x84), QColor(0x2c, 0x3a, 0x50));
    const qreal side = tile.width();
    const bool detailed = side >= 30;
    painter.save();
    if (detailed) {
        painter.setPen(QColor(0xf2, 0xf5, 0xfa));
        painter.setFont(font(Face::Sans, side * 0.22, true));
        painter.drawText(
            QRectF(tile.left() + side * 0.12, tile.top() + side * 0.06, side, side * 0.3),
            Qt::AlignLeft | Qt::AlignTop, QStringLiteral("1"));
    }
    const qreal symbolSize = side * (detailed ? 0.56 : 0.72);
    drawCentredText(
        painter, QPointF(tile.center().x(), tile.top() + side * (detailed ? 0.58 : 0.5)),
        QStringLiteral("H"), font(Face::Sans, symbolSize, true), symbolColour(State::Gas));
    if (side >= 60) {
        painter.setPen(QColor(0xc8, 0xd3, 0xe2));
        painter.setFont(font(Face::Sans, side * 0.13));
        painter.drawText(QRectF(tile.left(), tile.bottom() - side * 0.22, side, side * 0.16),
                         Qt::AlignCenter, QStringLiteral("1.01"));
    }
    painter.restore();
}

void paintFarewellIcon(QPainter& painter, QSize size) {
    const QRectF tile =
        paintTile(painter, size, QColor(0xff, 0x8a, 0x7a), QColor(0xd9, 0x3d, 0x52));
    const qreal side = tile.width();
    const qreal heart = side * 0.7;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xfb, 0xf5));
    painter.drawPath(heartPath(tile.center() - QPointF(heart / 2, heart * 0.46), heart));
    painter.restore();
}

}  // namespace artwork
