#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>

namespace artwork {

// Paints a picture in its own coordinates, `size` pixels at scale 1, whatever the scale of the
// image underneath: the same painting gives the normal picture and its sharp twice-size copy.
using Painting = std::function<void(QPainter& painter, QSize size)>;

enum class Transparency { Opaque, Transparent };

QImage render(QSize size, int scale, const Painting& paint,
              Transparency transparency = Transparency::Opaque);

// Both writers return false when the file cannot be written.
bool writeJpeg(const QImage& image, const QString& path);
bool writeIndexedPng(const QImage& image, const QString& path);

}  // namespace artwork
