// Draws every picture the program shows into the assets folder given as the only argument.
// The output depends on nothing but this program and the font files it loads, so running it
// again reproduces the committed pictures.

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "canvas.h"
#include "card_pictures.h"
#include "chart_picture.h"
#include "fonts.h"
#include "icons.h"
#include "splash_pictures.h"

namespace {

using artwork::Painting;

enum class Kind { Jpeg, IndexedPng };

struct Picture {
    QString path;  // below the assets folder, without the extension
    QSize size;
    Painting paint;
    Kind kind;
    bool twiceSize;  // also written at twice the size, "@2x" before the extension
};

std::vector<Picture> pictures() {
    std::vector<Picture> list{
        {"chart", {1024, 728}, artwork::paintChart, Kind::Jpeg, true},
        {"splash_background", {640, 400}, artwork::paintSplashBackground, Kind::Jpeg, true},
        {"splash_logo", {1001, 695}, artwork::paintSplashLogo, Kind::Jpeg, true},
        {"welcome", {314, 218}, artwork::paintWelcome, Kind::Jpeg, true},
        {"element_background", {314, 211}, artwork::paintElementBackground, Kind::Jpeg, true},
        {"thankyou", {314, 223}, artwork::paintThankYou, Kind::Jpeg, true},
        {"chart_icon", {32, 32}, artwork::paintCellIcon, Kind::IndexedPng, true},
        {"farewell_icon_16", {16, 16}, artwork::paintFarewellIcon, Kind::IndexedPng, true},
        {"farewell_icon_32", {32, 32}, artwork::paintFarewellIcon, Kind::IndexedPng, true},
    };
    constexpr std::array kThemeSizes{16, 32, 64, 128, 256};
    std::ranges::transform(kThemeSizes, std::back_inserter(list), [](int side) {
        return Picture{QStringLiteral("icons/hicolor/%1x%1/apps/org.quillmere.Elemra").arg(side),
                       {side, side},
                       artwork::paintCellIcon,
                       Kind::IndexedPng,
                       false};
    });
    return list;
}

bool write(const Picture& picture, const QDir& assets, int scale) {
    const QString suffix =
        picture.kind == Kind::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png");
    const QString path =
        assets.filePath(picture.path + (scale == 1 ? QString() : QStringLiteral("@2x")) + suffix);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    if (picture.kind == Kind::Jpeg) {
        return artwork::writeJpeg(artwork::render(picture.size, scale, picture.paint), path);
    }
    return artwork::writeIndexedPng(
        artwork::render(picture.size, scale, picture.paint, artwork::Transparency::Transparent),
        path);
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
    for (const Picture& picture : pictures()) {
        for (const int scale : {1, 2}) {
            if (scale == 2 && !picture.twiceSize) {
                continue;
            }
            if (!write(picture, assets, scale)) {
                err << "cannot write " << picture.path << " into " << assets.path() << '\n';
                return 1;
            }
        }
    }
    return 0;
}
