// Draws every picture the program shows into the assets folder given as the only argument.
// The output depends on nothing but this program and the font files it loads, so running it
// again reproduces the committed pictures.

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <map>
#include <string_view>

#include "canvas.h"
#include "card_pictures.h"
#include "chart_picture.h"
#include "element_cell.h"
#include "fonts.h"
#include "icons.h"
#include "picture_files.h"
#include "splash_pictures.h"

namespace {

using artwork::Format;
using artwork::Painting;
using artwork::PictureFile;
using artwork::toQString;

Painting paintingOf(const PictureFile& file) {
    static const std::map<std::string_view, Painting> kPaintings{
        {"chart", artwork::paintChart},
        {"splash_background", artwork::paintSplashBackground},
        {"splash_logo", artwork::paintSplashLogo},
        {"welcome", artwork::paintWelcome},
        {"element_background", artwork::paintElementBackground},
        {"thankyou", artwork::paintThankYou},
        {"chart_icon", artwork::paintCellIcon},
        {"farewell_icon_16", artwork::paintFarewellIcon},
        {"farewell_icon_32", artwork::paintFarewellIcon},
    };
    const auto found = kPaintings.find(file.path);
    // The theme's application icons are the chart icon in every size.
    return found != kPaintings.end() ? found->second : artwork::paintCellIcon;
}

bool write(const PictureFile& file, const QDir& assets, int scale) {
    const QString path =
        assets.filePath(toQString(file.path) + (scale == 1 ? QString() : QStringLiteral("@2x")) +
                        toQString(artwork::extensionOf(file.format)));
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    const QSize size(file.width, file.height);
    if (file.format == Format::Jpeg) {
        return artwork::writeJpeg(artwork::render(size, scale, paintingOf(file)), path);
    }
    return artwork::writeIndexedPng(
        artwork::render(size, scale, paintingOf(file), artwork::Transparency::Transparent), path);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: elemra_artwork ASSETS_FOLDER\n";
        return 2;
    }
    QString error;
    if (!artwork::loadFonts(&error)) {
        err << error << '\n';
        return 1;
    }
    const QDir assets(arguments.at(1));
    for (const PictureFile& file : artwork::kPictureFiles) {
        for (const int scale : {1, 2}) {
            if (scale == 2 && !file.twiceSize) {
                continue;
            }
            if (!write(file, assets, scale)) {
                err << "cannot write " << toQString(file.path) << " into " << assets.path() << '\n';
                return 1;
            }
        }
    }
    return 0;
}
