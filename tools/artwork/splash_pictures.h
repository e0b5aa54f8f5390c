#pragma once

#include <QPainter>
#include <QSize>

namespace artwork {

// The splash window's blue background, under black label texts.
void paintSplashBackground(QPainter& painter, QSize size);

// The splash window's poster: a miniature chart of the elements, shown much reduced.
void paintSplashLogo(QPainter& painter, QSize size);

}  // namespace artwork
