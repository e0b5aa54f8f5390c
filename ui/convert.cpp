#include "ui/convert.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <cmath>

namespace ui {

namespace {

constexpr Colour kSystemColourBit = 0x80000000U;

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

struct FaceMapping {
    std::string_view face;
    std::string_view family;
};

// Faces of the layouts mapped to freely licensed families, metric-compatible where one
// exists. The vertical-writing "@" variant is shown upright.
constexpr std::array kFaces{
    FaceMapping{"MS Sans Serif", "Liberation Sans"},
    FaceMapping{"Arial", "Liberation Sans"},
    FaceMapping{"Arial Black", "Liberation Sans"},
    FaceMapping{"@Arial Unicode MS", "Liberation Sans"},
    FaceMapping{"Trebuchet MS", "DejaVu Sans"},
    FaceMapping{"Segoe UI", "DejaVu Sans"},
    FaceMapping{"Calibri", "Carlito"},
    FaceMapping{"Palatino Linotype", "P052"},
    FaceMapping{"Bookman Old Style", "URW Bookman"},
    FaceMapping{"Comic Sans MS", "Comic Neue"},
};

}  // namespace

QRect toQRect(const TwipRect& rect) {
    const PixelRect p = toPixels(rect);
    return {p.left, p.top, p.width, p.height};
}

QColor toQColor(Colour colour) {
    if ((colour & kSystemColourBit) != 0) {
        const int number = static_cast<int>(colour & 0xFFU);
        for (const auto& system : kSystemColours) {
            if (system.number == number) {
                return QApplication::palette().color(QPalette::Active, system.role);
            }
        }
        return QApplication::palette().color(QPalette::Active, QPalette::Window);
    }
    return {static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
            static_cast<int>((colour >> 16U) & 0xFFU)};
}

QString familyFor(std::string_view face) {
    for (const auto& mapping : kFaces) {
        if (mapping.face == face) {
            return toQString(mapping.family);
        }
    }
    return toQString(face);
}

QFont toQFont(const FontSpec& spec) {
    QFont font(familyFor(spec.face));
    // The layouts were made at 96 dots per inch; pixel sizes keep them exact whatever the
    // desktop's font DPI says. Every size used (8.25, 9.75 ... 32.25 pt) is a whole pixel.
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    font.setWeight(static_cast<QFont::Weight>(static_cast<int>(spec.weight)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
