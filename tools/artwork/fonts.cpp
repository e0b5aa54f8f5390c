#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <map>

namespace artwork {
namespace {

struct FaceFiles {
    Face face;
    const char* family;
    std::array<const char*, 4> files;  // regular, bold, italic, bold italic
};

constexpr std::array<FaceFiles, 5> kFaces{{
    {Face::Sans,
     "Liberation Sans",
     {"truetype/liberation/LiberationSans-Regular.ttf",
      "truetype/liberation/LiberationSans-Bold.ttf",
      "truetype/liberation/LiberationSans-Italic.ttf",
      "truetype/liberation/LiberationSans-BoldItalic.ttf"}},
    {Face::Serif,
     "C059",
     {"opentype/urw-base35/C059-Roman.otf", "opentype/urw-base35/C059-Bold.otf",
      "opentype/urw-base35/C059-Italic.otf", "opentype/urw-base35/C059-BdIta.otf"}},
    {Face::Bookman,
     "URW Bookman",
     {"opentype/urw-base35/URWBookman-Light.otf", "opentype/urw-base35/URWBookman-Demi.otf",
      "opentype/urw-base35/URWBookman-LightItalic.otf",
      "opentype/urw-base35/URWBookman-DemiItalic.otf"}},
    {Face::Comic,
     "Comic Neue",
     {"opentype/comic-neue/ComicNeue-Regular.otf", "opentype/comic-neue/ComicNeue-Bold.otf",
      "opentype/comic-neue/ComicNeue-Italic.otf", "opentype/comic-neue/ComicNeue-BoldItalic.otf"}},
    {Face::Carlito,
     "Carlito",
     {"truetype/crosextra/Carlito-Regular.ttf", "truetype/crosextra/Carlito-Bold.ttf",
      "truetype/crosextra/Carlito-Italic.ttf", "truetype/crosextra/Carlito-BoldItalic.ttf"}},
}};

std::map<Face, QString>& families() {
    static std::map<Face, QString> loaded;
    return loaded;
}

}  // namespace

bool loadFonts(QString* error) {
    const QString root = QStringLiteral("/usr/share/fonts/");
    for (const FaceFiles& face : kFaces) {
        for (const char* file : face.files) {
            const QString path = root + QLatin1String(file);
            const int id = QFontDatabase::addApplicationFont(path);
            if (id < 0) {
                *error = QStringLiteral("cannot load the font file %1").arg(path);
                return false;
            }
            const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
            if (!loaded.contains(QLatin1String(face.family))) {
                *error = QStringLiteral("%1 does not hold the face %2").arg(path, face.family);
                return false;
            }
        }
        families()[face.face] = QLatin1String(face.family);
    }
    return true;
}

QFont font(Face face, qreal pixelSize, bool bold, bool italic) {
    QFont f(families().at(face));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

}  // namespace artwork
