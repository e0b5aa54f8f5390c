#pragma once

// Every layout in the program is written in twips (1/1440 inch) for a 96 dpi screen,
// where 15 twips make one pixel. This header is the one place where twips become pixels.

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Rounds to the nearest pixel, halves away from zero, so that the odd widths of a few
// chart regions (830, 530, 520, 465 twips) land on the pixel the layout was drawn with.
[[nodiscard]] constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

[[nodiscard]] constexpr PixelRect toPixels(const TwipRect& r) {
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
            twipsToPixels(r.height)};
}

}  // namespace ui
