#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace artwork {

// A nucleus with three elliptic orbits and an electron on each, `radius` to the orbits' ends.
void drawAtom(QPainter& painter, QPointF centre, qreal radius, const QColor& orbit,
              const QColor& nucleus, qreal lineWidth);

// A heart filling a square of side `size` whose top left corner is `corner`.
QPainterPath heartPath(QPointF corner, qreal size);

// A hexagon lattice of thin lines over `area`, like a sheet of ring formulas.
void drawHexagonLattice(QPainter& painter, const QRectF& area, qreal side, const QColor& line);

}  // namespace artwork
