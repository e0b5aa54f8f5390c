// Any click point: the grid-backed hit test must find the same control as scanning every
// click-taking control from the top of the stack.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "chart/chart_regions.h"

namespace {

const chart::ClickTarget* topmostHolding(int x, int y) {
    for (const chart::ClickTarget& target : chart::stackingOrder()) {
        const ui::PixelRect r = ui::toPixels(target.rect);
        if (x >= r.left && x - r.left < r.width && y >= r.top && y - r.top < r.height) {
            return &target;
        }
    }
    return nullptr;
}

struct Point {
    int x;
    int y;
};

// Short inputs are two 16-bit coordinates, where the chart lies; eight bytes or more give
// two full 32-bit ones for the far edges.
template <class Coordinate>
Point read(const std::uint8_t* data, std::size_t size) {
    std::array<Coordinate, 2> point{};
    std::memcpy(point.data(), data, std::min(size, sizeof point));
    return {point[0], point[1]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Point p = size < 2 * sizeof(std::int32_t) ? read<std::int16_t>(data, size)
                                                    : read<std::int32_t>(data, size);
    if (chart::hitTest(p.x, p.y) != topmostHolding(p.x, p.y)) {
        std::abort();
    }
    return 0;
}
