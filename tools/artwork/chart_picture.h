#pragma once

#include <QPainter>
#include <QSize>

namespace artwork {

// The chart window's picture: the chart of the elements, its title, the states legend, the
// box behind the search controls and the two series boxes, all where the chart's click
// regions expect them.
void paintChart(QPainter& painter, QSize size);

}  // namespace artwork
