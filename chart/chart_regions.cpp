#include "chart/chart_regions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "chart/chart_layout.h"

namespace chart {
namespace {

// A region's number is the one its name ends in: `Label110` is region 110.
constexpr int regionNumberOf(std::string_view name) {
    constexpr std::string_view kRegionPrefix = "Label";
    if (!name.starts_with(kRegionPrefix)) {
        return 0;
    }
    const std::string_view digits = name.substr(kRegionPrefix.size());
    return std::accumulate(digits.begin(), digits.end(), 0,
                           [](int number, char digit) { return number * 10 + (digit - '0'); });
}

constexpr bool isElementOrder(const std::array<int, kElementRegions.size()>& order) {
    std::array<bool, kElementRegions.size()> seen{};
    for (const int number : order) {
        if (number < 1 || number > static_cast<int>(kElementRegions.size()) ||
            seen.at(static_cast<std::size_t>(number - 1))) {
            return false;
        }
        seen.at(static_cast<std::size_t>(number - 1)) = true;
    }
    return true;
}
static_assert(isElementOrder(kElementStacking));

constexpr bool numberedInOrder(const std::array<ElementRegion, kElementRegions.size()>& regions) {
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regionNumberOf(regions.at(i).name) != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(numberedInOrder(kElementRegions));

constexpr ClickTarget targetOf(const ElementRegion& region) {
    return {region.name, region.rect, regionNumberOf(region.name)};
}

constexpr auto kElementTargets = [] {
    std::array<ClickTarget, kElementRegions.size()> targets{};
    std::ranges::transform(kElementRegions, targets.begin(), targetOf);
    return targets;
}();

constexpr bool takesClicks(const ui::ControlDesign& control) {
    return control.kind != ui::Kind::Shape;
}

constexpr std::size_t kTargetCount =
    static_cast<std::size_t>(std::ranges::count_if(kChartControls, takesClicks)) +
    kElementRegions.size();

// Every click-taking control in stacking order: the chart's other controls as the layout
// lists them, then the element regions.
constexpr auto kStacking = [] {
    std::array<ClickTarget, kTargetCount> order{};
    auto next = order.begin();
    for (const ui::ControlDesign& control : kChartControls) {
        if (takesClicks(control)) {
            *next++ = {control.name, control.rect, regionNumberOf(control.name)};
        }
    }
    for (const int number : kElementStacking) {
        *next++ = kElementTargets.at(static_cast<std::size_t>(number - 1));
    }
    return order;
}();

constexpr auto kPixelRects = [] {
    std::array<ui::PixelRect, kTargetCount> rects{};
    std::ranges::transform(kStacking, rects.begin(),
                           [](const ClickTarget& target) { return ui::toPixels(target.rect); });
    return rects;
}();

// A click is looked up in a coarse grid of square cells: each cell lists, topmost first, the
// targets whose rectangle reaches into it, so that a click tests those few instead of all of them.
// Any rectangle that contains the click reaches into the click's cell, so the first hit in the
// cell's list is the first hit in the whole stacking order.
constexpr int kCellPixels = 32;
constexpr std::size_t kMostTargetsPerCell = 4;  // the most that overlap one cell of this layout

struct Cell {
    std::array<std::uint8_t, kMostTargetsPerCell> targets{};
    std::size_t count = 0;
};
static_assert(kTargetCount <= 256, "target indices must fit in a byte");

constexpr bool startsInPicture(const ui::PixelRect& r) {
    return r.left >= 0 && r.top >= 0;
}
static_assert(std::ranges::all_of(kPixelRects, startsInPicture),
              "the grid covers only non-negative pixels");

constexpr int cellsToCover(int pixels) {
    return (pixels + kCellPixels - 1) / kCellPixels;
}

constexpr int rightEdge(const ui::PixelRect& r) {
    return r.left + r.width;
}
constexpr int bottomEdge(const ui::PixelRect& r) {
    return r.top + r.height;
}

constexpr int kGridColumns = cellsToCover(rightEdge(std::ranges::max(kPixelRects, {}, rightEdge)));
constexpr int kGridRows = cellsToCover(bottomEdge(std::ranges::max(kPixelRects, {}, bottomEdge)));

constexpr std::size_t cellIndex(int row, int column) {
    const int index = row * kGridColumns + column;
    return static_cast<std::size_t>(index);
}
constexpr std::size_t kCellCount = cellIndex(kGridRows, 0);

// A cell with more than kMostTargetsPerCell targets fails .at() and so stops the build.
constexpr auto kGrid = [] {
    std::array<Cell, kCellCount> grid{};
    for (std::size_t target = 0; target < kTargetCount; ++target) {
        const ui::PixelRect& r = kPixelRects.at(target);
        for (int row = r.top / kCellPixels; row <= (r.top + r.height - 1) / kCellPixels; ++row) {
            for (int column = r.left / kCellPixels; column <= (r.left + r.width - 1) / kCellPixels;
                 ++column) {
                Cell& cell = grid.at(cellIndex(row, column));
                cell.targets.at(cell.count++) = static_cast<std::uint8_t>(target);
            }
        }
    }
    return grid;
}();

}  // namespace

std::span<const ClickTarget> elementRegions() {
    return kElementTargets;
}

std::span<const ClickTarget> stackingOrder() {
    return kStacking;
}

const ClickTarget* findTarget(std::string_view name) {
    const auto found = std::ranges::find(kStacking, name, &ClickTarget::name);
    return found == kStacking.end() ? nullptr : &*found;
}

const ClickTarget* hitTest(int x, int y) {
    if (x < 0 || y < 0 || x >= kGridColumns * kCellPixels || y >= kGridRows * kCellPixels) {
        return nullptr;
    }
    const Cell& cell = kGrid[cellIndex(y / kCellPixels, x / kCellPixels)];
    const auto targets = std::span(cell.targets).first(cell.count);
    const auto hit = std::ranges::find_if(
        targets, [x, y](std::uint8_t target) { return kPixelRects[target].contains(x, y); });
    return hit == targets.end() ? nullptr : &kStacking[*hit];
}

}  // namespace chart
