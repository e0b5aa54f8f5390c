#pragma once

// Where a window goes when it first becomes visible: plain arithmetic on rectangles, so it
// is tested without a screen.

#include "ui/layout.h"

namespace ui {

struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The client-area rectangle, in pixels, for a window of `design` with `clientWidth` x
// `clientHeight` pixels on `screen` (its available area). Centred windows centre their outer
// rectangle; the others put their client area at the layout's position. Either way the
// whole outer rectangle is kept on the screen where it fits, and its top-left corner (title
// bar and close box) stays on the screen where it does not.
[[nodiscard]] PixelRect placeWindow(const WindowDesign& design, int clientWidth, int clientHeight,
                                    const PixelRect& screen, const FrameMargins& frame);

}  // namespace ui
