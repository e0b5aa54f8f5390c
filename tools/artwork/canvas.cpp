#include "canvas.h"

#include <QImageWriter>

#include "indexed_png.h"

namespace artwork {
namespace {

// Fixed so that the pictures come out the same on every run.
constexpr int kJpegQuality = 92;

}  // namespace

QImage render(QSize size, int scale, const Painting& paint, Transparency transparency) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparency == Transparency::Transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    paint(painter, size);
    painter.end();
    return image;
}

bool writeJpeg(const QImage& image, const QString& path) {
    QImageWriter writer(path, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

bool writeIndexedPng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    return writer.write(toIndexed(image));
}

}  // namespace artwork
