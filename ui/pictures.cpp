#include "ui/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>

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

}  // namespace

QPixmap picture(std::string_view name) {
    static QHash<QString, QPixmap> cache;
    const QString key = toQString(name);
    if (const auto it = cache.constFind(key); it != cache.constEnd()) {
        return *it;
    }
    QPixmap pixmap;
    const QString doubled = resourcePath(doubledName(key));
    if (qGuiApp->devicePixelRatio() > 1.0 && QFile::exists(doubled) && pixmap.load(doubled)) {
        pixmap.setDevicePixelRatio(2.0);
    } else {
        pixmap.load(resourcePath(key));
    }
    cache.insert(key, pixmap);
    return pixmap;
}

}  // namespace ui
