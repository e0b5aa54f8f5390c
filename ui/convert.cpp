#include "ui/convert.h"

#include <QFontDatabase>
#include <QPalette>
#include <QResource>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/look.h"

namespace ui {

namespace {

struct SystemColour {
    int number;
    QPalette::ColorRole role;
};

// The system colours the layouts use, by the palette role that plays the same part here.
constexpr std::array kSystemColours{
    SystemColour{0, QPalette::Midlight},         // scroll bar
    SystemColour{4, QPalette::Window},           // menu background
    SystemColour{5, QPalette::Base},             // window background
    SystemColour{8, QPalette::Text},             // window text
    SystemColour{9, QPalette::HighlightedText},  // title-bar text
    SystemColour{15, QPalette::Button},          // button face
    SystemColour{16, QPalette::Dark},            // button shadow
    SystemColour{18, QPalette::ButtonText},      // button text
    SystemColour{19, QPalette::Mid},             // inactive title-bar text
};

struct BuiltInFamily {
    std::string_view family;
    std::array<std::string_view, 3> files;  // under :/fonts, only the styles the windows use
};

// By the names of the faces they were made from.
constexpr std::array kFamilies{
    BuiltInFamily{
        "Liberation Sans",
        {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-BoldItalic.ttf"}},
    BuiltInFamily{"Lato", {"Lato-BoldItalic.ttf"}},
    BuiltInFamily{"Lato Black", {"Lato-Black.ttf"}},
    BuiltInFamily{"Open Sans", {"OpenSans-BoldItalic.ttf"}},
    BuiltInFamily{"Carlito", {"Carlito-Bold.ttf", "Carlito-BoldItalic.ttf"}},
    BuiltInFamily{"TeX Gyre Pagella", {"texgyrepagella-bolditalic.otf"}},
    BuiltInFamily{"TeX Gyre Bonum", {"texgyrebonum-bolditalic.otf"}},
    BuiltInFamily{"Comic Neue", {"ComicNeue-Bold.otf"}},
};

struct FaceMapping {
    std::string_view face;
    std::string_view family;
};

// Faces of the layouts mapped to the freely licensed families built into the program,
// metric-compatible where one exists. The vertical-writing "@" variant is shown upright.
constexpr std::array kFaces{
    FaceMapping{"MS Sans Serif", "Liberation Sans"},
    FaceMapping{"Arial", "Liberation Sans"},
    FaceMapping{"@Arial Unicode MS", "Liberation Sans"},
    FaceMapping{"Arial Black", "Lato Black"},
    FaceMapping{"Trebuchet MS", "Lato"},
    FaceMapping{"Segoe UI", "Open Sans"},
    FaceMapping{"Calibri", "Carlito"},
    FaceMapping{"Palatino Linotype", "TeX Gyre Pagella"},
    FaceMapping{"Bookman Old Style", "TeX Gyre Bonum"},
    FaceMapping{"Comic Sans MS", "Comic Neue"},
};

// The font is read where the program's image holds it: registering it by its path would copy
// the whole file onto the heap, and keep it there as long as the program runs.
void addBuiltInFont(const QString& path) {
    const QResource resource(path);
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      static_cast<qsizetype>(resource.size()))
            : resource.uncompressedData();
    QFontDatabase::addApplicationFontFromData(data);
}

void registerBuiltInFamily(std::string_view family) {
    static std::array<bool, kFamilies.size()> registered{};
    for (std::size_t i = 0; i < kFamilies.size(); ++i) {
        if (kFamilies[i].family != family || registered[i]) {
            continue;
        }
        registered[i] = true;
        for (std::string_view file : kFamilies[i].files) {
            if (!file.empty()) {
                addBuiltInFont(QStringLiteral(":/fonts/") + toQString(file));
            }
        }
    }
}

std::string_view familyOf(std::string_view face) {
    const auto* found = std::ranges::find(kFaces, face, &FaceMapping::face);
    return found != kFaces.end() ? found->family : face;
}

}  // namespace

QRect toQRect(const TwipRect& rect) {
    const PixelRect p = toPixels(rect);
    return {p.left, p.top, p.width, p.height};
}

QColor toQColor(Colour colour) {
    if ((colour & kSystemColourBit) != 0) {
        const auto* system = std::ranges::find(kSystemColours, static_cast<int>(colour & 0xFFU),
                                               &SystemColour::number);
        const QPalette::ColorRole role =
            system != kSystemColours.end() ? system->role : QPalette::Window;
        return ownPalette().color(QPalette::Active, role);
    }
    return {static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
            static_cast<int>((colour >> 16U) & 0xFFU)};
}

QString familyFor(std::string_view face) {
    const std::string_view family = familyOf(face);
    const bool builtIn =
        std::ranges::find(kFamilies, family, &BuiltInFamily::family) != kFamilies.end();
    // The built-in faces carry names of their own (assets/fonts.cmake).
    return builtIn ? QStringLiteral(ELEMRA_FONT_FAMILY_PREFIX) + toQString(family)
                   : toQString(family);
}

// A built-in family is registered the first time a control asks for it, so the splash
// does not wait for faces that only later windows use.
void registerFontFamily(const FontDesign& design) {
    registerBuiltInFamily(familyOf(design.face));
}

QFont toQFont(const FontDesign& design) {
    QFont font(familyFor(design.face));
    // The layouts were made at 96 dots per inch; pixel sizes keep them exact whatever the
    // desktop's font DPI says. Every size used (8.25, 9.75 ... 32.25 pt) is a whole pixel.
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setWeight(static_cast<QFont::Weight>(static_cast<int>(design.weight)));
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
