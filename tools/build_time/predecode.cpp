// Decodes the pictures that the splash's first frame shows, at the size it shows them, and
// writes their pixels as they are in memory: built in this way, they are on screen without
// a decoder being loaded or run before the first frame. The run-time decoder does the same
// work on the same files, so the pixels are the ones it would have made.
//
//   elemra_predecode ASSETS_DIR OUT_DIR      writes OUT_DIR/<picture>.pixels for each

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdio>

#include "app/windows/splash_layout.h"
#include "ui/twips.h"

namespace {

// Width, height, bytes per line and QImage::Format, then the lines, top first.
bool write(const QImage& image, const QString& path) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    const std::array<std::uint32_t, 4> header{static_cast<std::uint32_t>(image.width()),
                                              static_cast<std::uint32_t>(image.height()),
                                              static_cast<std::uint32_t>(image.bytesPerLine()),
                                              static_cast<std::uint32_t>(image.format())};
    out.write(reinterpret_cast<const char*>(header.data()), sizeof header);
    out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return out.error() == QFileDevice::NoError;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);  // finds the image format plug-ins
    if (argc != 3) {
        std::fputs("usage: elemra_predecode ASSETS_DIR OUT_DIR\n", stderr);
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    for (const ui::ControlDesign& control : app::kSplashLayout.controls) {
        if (control.kind != ui::Kind::Image || control.picture.empty()) {
            continue;
        }
        const QString name = QString::fromUtf8(control.picture.data(),
                                               static_cast<qsizetype>(control.picture.size()));
        const ui::PixelRect shown = ui::toPixels(control.rect);
        QImageReader reader(assets + QLatin1Char('/') + name);
        reader.setScaledSize(QSize(shown.width, shown.height));
        const QImage image = reader.read();
        if (image.isNull() ||
            !write(image, outDir + QLatin1Char('/') + name + QStringLiteral(".pixels"))) {
            std::fprintf(stderr, "elemra_predecode: cannot decode or write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
