#include "motifs.h"

#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

namespace artwork {

void drawAtom(QPainter& painter, QPointF centre, qreal radius, const QColor& orbit,
              const QColor& nucleus, qreal lineWidth) {
    constexpr std::array<qreal, 3> kTilts{0, 60, 120};
    constexpr std::array<qreal, 3> kElectronAngles{35, 200, 300};
    painter.save();
    painter.translate(centre);
    for (std::size_t i = 0; i < kTilts.size(); ++i) {
        painter.save();
        painter.rotate(kTilts[i]);
        painter.setPen(QPen(orbit, lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), radius, radius * 0.36);
        const qreal angle = kElectronAngles[i] * std::numbers::pi / 180;
        painter.setPen(Qt::NoPen);
        painter.setBrush(orbit);
        painter.drawEllipse(QPointF(radius * std::cos(angle), radius * 0.36 * std::sin(angle)),
                            lineWidth * 2.2, lineWidth * 2.2);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(nucleus);
    painter.drawEllipse(QPointF(0, 0), radius * 0.13, radius * 0.13);
    painter.restore();
}

QPainterPath heartPath(QPointF corner, qreal size) {
    const qreal s = size;
    QPainterPath heart;
    heart.moveTo(corner + QPointF(s * 0.5, s * 0.95));
    heart.cubicTo(corner + QPointF(s * 0.12, s * 0.68), corner + QPointF(-s * 0.04, s * 0.38),
                  corner + QPointF(s * 0.1, s * 0.18));
    heart.cubicTo(corner + QPointF(s * 0.24, -s * 0.01), corner + QPointF(s * 0.46, s * 0.06),
                  corner + QPointF(s * 0.5, s * 0.24));
    heart.cubicTo(corner + QPointF(s * 0.54, s * 0.06), corner + QPointF(s * 0.76, -s * 0.01),
                  corner + QPointF(s * 0.9, s * 0.18));
    heart.cubicTo(corner + QPointF(s * 1.04, s * 0.38), corner + QPointF(s * 0.88, s * 0.68),
                  corner + QPointF(s * 0.5, s * 0.95));
    heart.closeSubpath();
    return heart;
}

void drawHexagonLattice(QPainter& painter, const QRectF& area, qreal side, const QColor& line) {
    const qreal width = side * std::sqrt(3.0);
    const qreal rowStep = side * 1.5;
    painter.save();
    painter.setClipRect(area);
    painter.setPen(QPen(line, 1));
    painter.setBrush(Qt::NoBrush);
    const int rows = static_cast<int>(area.height() / rowStep) + 3;
    const int columns = static_cast<int>(area.width() / width) + 3;
    for (int row = 0; row < rows; ++row) {
        const qreal y = area.top() - side + row * rowStep;
        const qreal shift = (row % 2) * width / 2;
        for (int column = 0; column < columns; ++column) {
            const qreal x = area.left() - width + shift + column * width;
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner) {
                const qreal angle = (60.0 * corner - 30) * std::numbers::pi / 180;
                hexagon << QPointF(x + side * std::cos(angle), y + side * std::sin(angle));
            }
            painter.drawPolygon(hexagon);
        }
    }
    painter.restore();
}

}  // namespace artwork
