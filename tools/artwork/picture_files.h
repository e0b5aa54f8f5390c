#pragma once

#include <array>
#include <string_view>

namespace artwork {

enum class Format { Jpeg, IndexedPng };  // an indexed PNG has at most 256 colours

// A picture file under assets/ and its size in pixels. The generator draws each; the tests
// check the committed files against the same list.
struct PictureFile {
    std::string_view path;  // below the assets folder, without the extension
    int width;
    int height;
    Format format;
    bool twiceSize;  // also written at twice the size, "@2x" before the extension
};

inline constexpr auto kPictureFiles = std::to_array<PictureFile>({
    {"chart", 1024, 728, Format::Jpeg, true},
    {"splash_background", 640, 400, Format::Jpeg, true},
    {"splash_logo", 1001, 695, Format::Jpeg, true},
    {"welcome", 314, 218, Format::Jpeg, true},
    {"element_background", 314, 211, Format::Jpeg, true},
    {"thankyou", 314, 223, Format::Jpeg, true},
    {"chart_icon", 32, 32, Format::IndexedPng, true},
    {"farewell_icon_16", 16, 16, Format::IndexedPng, true},
    {"farewell_icon_32", 32, 32, Format::IndexedPng, true},
    // The application icon in the desktop's theme sizes.
    {"icons/hicolor/16x16/apps/org.quillmere.Elemra", 16, 16, Format::IndexedPng, false},
    {"icons/hicolor/32x32/apps/org.quillmere.Elemra", 32, 32, Format::IndexedPng, false},
    {"icons/hicolor/64x64/apps/org.quillmere.Elemra", 64, 64, Format::IndexedPng, false},
    {"icons/hicolor/128x128/apps/org.quillmere.Elemra", 128, 128, Format::IndexedPng, false},
    {"icons/hicolor/256x256/apps/org.quillmere.Elemra", 256, 256, Format::IndexedPng, false},
});

[[nodiscard]] constexpr std::string_view extensionOf(Format format) {
    return format == Format::Jpeg ? ".jpg" : ".png";
}

}  // namespace artwork
