#include "ui/placement.h"

#include <algorithm>

namespace ui {

namespace {

// The outer edge's position along one axis, kept on the screen.
int keepOnScreen(int outerStart, int outerLength, int screenStart, int screenLength) {
    const int last = screenStart + screenLength - outerLength;
    return std::max(screenStart, std::min(outerStart, last));
}

}  // namespace

PixelRect placeWindow(const WindowDesign& design, int clientWidth, int clientHeight,
                      const PixelRect& screen, const FrameMargins& frame) {
    const int outerWidth = clientWidth + frame.left + frame.right;
    const int outerHeight = clientHeight + frame.top + frame.bottom;
    int outerLeft = 0;
    int outerTop = 0;
    if (design.start == StartPosition::CentreScreen) {
        outerLeft = screen.left + (screen.width - outerWidth) / 2;
        outerTop = screen.top + (screen.height - outerHeight) / 2;
    } else {
        outerLeft = screen.left + twipsToPixels(design.left) - frame.left;
        outerTop = screen.top + twipsToPixels(design.top) - frame.top;
    }
    outerLeft = keepOnScreen(outerLeft, outerWidth, screen.left, screen.width);
    outerTop = keepOnScreen(outerTop, outerHeight, screen.top, screen.height);
    return {outerLeft + frame.left, outerTop + frame.top, clientWidth, clientHeight};
}

}  // namespace ui
