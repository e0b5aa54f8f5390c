#pragma once

#include <QPainter>
#include <QSize>

namespace artwork {

// The program's icon, also the chart window's: one element cell. Smaller sizes leave out
// what would not read.
void paintCellIcon(QPainter& painter, QSize size);

// The farewell window's icon: a cell with a heart.
void paintFarewellIcon(QPainter& painter, QSize size);

}  // namespace artwork
