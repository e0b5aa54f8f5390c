#include "ui/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

#include "ui/convert.h"

namespace ui {

namespace {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/assets/") + name;
}

QString doubledName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + QStringLiteral("@2x")
                   : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

QPixmap decode(const QString& name, QSize size) {
    const QString doubled = resourcePath(doubledName(name));
    const qreal ratio = qGuiApp->devicePixelRatio() > 1.0 && QFile::exists(doubled) ? 2.0 : 1.0;
    QImageReader reader(ratio > 1.0 ? doubled : resourcePath(name));
    if (size.isValid()) {
        reader.setScaledSize(size * ratio);
    }
    QPixmap pixmap = QPixmap::fromImageReader(&reader);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap cached(const QString& name, QSize size) {
    static QHash<QString, QPixmap> cache;
    const QString key =
        size.isValid() ? QStringLiteral("%1 %2x%3").arg(name).arg(size.width()).arg(size.height())
                       : name;
    if (const auto it = cache.constFind(key); it != cache.constEnd()) {
        return *it;
    }
    QPixmap pixmap = decode(name, size);
    cache.insert(key, pixmap);
    return pixmap;
}

}  // namespace

QPixmap picture(std::string_view name) {
    return cached(toQString(name), {});
}

QPixmap picture(std::string_view name, QSize size) {
    return cached(toQString(name), size);
}

}  // namespace ui
