#pragma once

#include <QPainter>
#include <QSize>

namespace artwork {

// The welcome window's greeting; its lower right keeps calm for two text lines and a button.
void paintWelcome(QPainter& painter, QSize size);

// The farewell window's thank-you card; the "Close" button sits at its upper left.
void paintThankYou(QPainter& painter, QSize size);

// The element windows' light background under their dark labels and value boxes.
void paintElementBackground(QPainter& painter, QSize size);

}  // namespace artwork
