#include "ui/pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QResource>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "ui/convert.h"

namespace ui {

namespace {

// Where the pictures are built in as they are, and where decoded (assets/CMakeLists.txt).
constexpr QLatin1StringView kPictureFolder(":/assets");
constexpr QLatin1StringView kPredecodedFolder(":/predecoded");

QString resourcePath(const QString& name) {
    return kPictureFolder + QLatin1Char('/') + name;
}

QString doubledName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + QStringLiteral("@2x")
                   : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// The pixels of a picture built in already decoded at `size` (assets/pictures.cmake), used
// where the program's image holds them; none when it was not built in at that size.
std::optional<QPixmap> predecoded(const QString& name, QSize size) {
    const QResource resource(kPredecodedFolder + QLatin1Char('/') + name +
                             QStringLiteral(".pixels"));
    std::array<std::uint32_t, 4> header{};  // width, height, bytes per line, format
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < static_cast<qint64>(sizeof header)) {
        return std::nullopt;
    }
    std::memcpy(header.data(), resource.data(), sizeof header);
    const auto [width, height, bytesPerLine, format] = header;
    if (QSize(static_cast<int>(width), static_cast<int>(height)) != size ||
        resource.size() != static_cast<qint64>(sizeof header + qint64{bytesPerLine} * height)) {
        return std::nullopt;
    }
    const uchar* bits = resource.data() + sizeof header;
    QImage image(bits, size.width(), size.height(), bytesPerLine,
                 static_cast<QImage::Format>(format));
    // QImage wants its lines on 4-byte boundaries; elsewhere it gets its own copy.
    if (reinterpret_cast<std::uintptr_t>(bits) % 4 != 0) {
        image = image.copy();
    }
    return QPixmap::fromImage(std::move(image));
}

QPixmap decode(const QString& name, QSize size) {
    const QString doubled = resourcePath(doubledName(name));
    const qreal ratio = qGuiApp->devicePixelRatio() > 1.0 && QFile::exists(doubled) ? 2.0 : 1.0;
    if (ratio == 1.0 && size.isValid()) {
        if (std::optional<QPixmap> ready = predecoded(name, size)) {
            return *std::move(ready);
        }
    }
    // The format comes from the name: left to guess, the reader loads and asks every image
    // plug-in there is before it tries the PNG reader built into Qt.
    QImageReader reader(ratio > 1.0 ? doubled : resourcePath(name),
                        name.section(QLatin1Char('.'), -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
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

// The whole pages inside one built-in file's bytes: its first and last pages may hold other
// data of the image as well, and stay.
void giveFilePagesBack([[maybe_unused]] const QResource& file) {
#if defined(__linux__)
    if (file.compressionAlgorithm() != QResource::NoCompression) {
        return;  // decompressed onto the heap; the image's bytes are read once
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(file.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + static_cast<std::uintptr_t>(file.size())) / page * page;
    if (first < last) {
        // Read-only pages of the program's file: after this they read from the file again.
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#endif
}

}  // namespace

QPixmap picture(std::string_view name) {
    return cached(toQString(name), {});
}

QPixmap picture(std::string_view name, QSize size) {
    return cached(toQString(name), size);
}

void givePicturePagesBack() {
    for (const QLatin1StringView folder : {kPictureFolder, kPredecodedFolder}) {
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            giveFilePagesBack(QResource(files.next()));
        }
    }
}

}  // namespace ui
