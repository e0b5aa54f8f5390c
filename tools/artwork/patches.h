#pragma once

#include <QImage>
#include <QList>
#include <QRect>

namespace artwork {

// The rectangles, on a grid of 8 pixels, outside which `translated` and `english` (two
// drawings of one picture) are the same: a picture in another language is the English one
// with these rectangles of its own laid over it.
QList<QRect> changedRectangles(const QImage& english, const QImage& translated);

}  // namespace artwork
