#include "chart/chart_regions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace chart {
namespace {

constexpr std::size_t kElementCount = 109;

// Region N lies over the cell of element N. The rectangles follow the cells of the chart's
// picture, not a strict grid, so every value is kept as drawn, the odd widths included.
// clang-format off
constexpr std::array<ClickTarget, kElementCount> kElementRegions{{
    {"Label1", {360, 480, 735, 1335}, 1},
    {"Label2", {14520, 600, 735, 1215}, 2},
    {"Label3", {360, 1920, 735, 1335}, 3},
    {"Label4", {1080, 1920, 855, 1335}, 4},
    {"Label5", {10320, 1920, 855, 1335}, 5},
    {"Label6", {11160, 1920, 830, 1335}, 6},
    {"Label7", {12000, 1920, 735, 1335}, 7},
    {"Label8", {12840, 1800, 855, 1455}, 8},
    {"Label9", {13680, 1800, 735, 1455}, 9},
    {"Label10", {14520, 1800, 855, 1455}, 10},
    {"Label11", {360, 3240, 735, 1335}, 11},
    {"Label12", {1080, 3240, 855, 1335}, 12},
    {"Label13", {10320, 3240, 855, 1335}, 13},
    {"Label14", {11160, 3240, 855, 1335}, 14},
    {"Label15", {12000, 3240, 735, 1335}, 15},
    {"Label16", {12840, 3240, 735, 1335}, 16},
    {"Label17", {13680, 3240, 735, 1335}, 17},
    {"Label18", {14520, 3240, 855, 1335}, 18},
    {"Label19", {360, 4680, 735, 1215}, 19},
    {"Label20", {1200, 4680, 735, 1335}, 20},
    {"Label21", {1920, 4680, 855, 1335}, 21},
    {"Label22", {2760, 4680, 855, 1335}, 22},
    {"Label23", {3600, 4680, 855, 1335}, 23},
    {"Label24", {4440, 4680, 855, 1335}, 24},
    {"Label25", {5280, 4560, 855, 1455}, 25},
    {"Label26", {6120, 4680, 855, 1335}, 26},
    {"Label27", {6960, 4560, 855, 1455}, 27},
    {"Label28", {7800, 4560, 855, 1455}, 28},
    {"Label29", {8640, 4560, 855, 1455}, 29},
    {"Label30", {9480, 4560, 855, 1455}, 30},
    {"Label31", {10320, 4560, 855, 1455}, 31},
    {"Label32", {11160, 4680, 855, 1335}, 32},
    {"Label33", {12000, 4680, 855, 1335}, 33},
    {"Label34", {12840, 4680, 855, 1335}, 34},
    {"Label35", {13680, 4680, 855, 1335}, 35},
    {"Label36", {14520, 4680, 855, 1335}, 36},
    {"Label37", {360, 6000, 735, 1335}, 37},
    {"Label38", {1200, 6000, 735, 1335}, 38},
    {"Label39", {2040, 6000, 735, 1335}, 39},
    {"Label40", {2760, 6000, 855, 1335}, 40},
    {"Label41", {3600, 6000, 855, 1335}, 41},
    {"Label42", {4440, 6000, 855, 1335}, 42},
    {"Label43", {5280, 6000, 855, 1335}, 43},
    {"Label44", {6120, 6000, 855, 1335}, 44},
    {"Label45", {6960, 6000, 855, 1335}, 45},
    {"Label46", {7800, 6000, 855, 1335}, 46},
    {"Label47", {8640, 6000, 855, 1335}, 47},
    {"Label48", {9480, 6000, 855, 1335}, 48},
    {"Label49", {10320, 6000, 855, 1335}, 49},
    {"Label50", {11160, 6000, 855, 1335}, 50},
    {"Label51", {12000, 6000, 735, 1335}, 51},
    {"Label52", {12840, 6000, 855, 1335}, 52},
    {"Label53", {13680, 6000, 855, 1335}, 53},
    {"Label54", {14520, 6000, 855, 1335}, 54},
    {"Label55", {240, 7320, 855, 1455}, 55},
    {"Label56", {1080, 7440, 855, 1335}, 56},
    {"Label57", {7800, 9240, 615, 735}, 57},
    {"Label58", {8280, 9240, 615, 735}, 58},
    {"Label59", {8880, 9240, 495, 735}, 59},
    {"Label60", {9360, 9240, 495, 735}, 60},
    {"Label61", {9840, 9240, 495, 735}, 61},
    {"Label62", {10320, 9240, 495, 735}, 62},
    {"Label63", {10800, 9240, 495, 735}, 63},
    {"Label64", {11280, 9240, 495, 735}, 64},
    {"Label65", {11880, 9240, 495, 735}, 65},
    {"Label66", {12360, 9240, 495, 735}, 66},
    {"Label67", {12840, 9240, 495, 735}, 67},
    {"Label68", {13320, 9240, 495, 735}, 68},
    {"Label69", {13800, 9240, 495, 735}, 69},
    {"Label70", {14280, 9240, 495, 735}, 70},
    {"Label71", {14760, 9240, 615, 735}, 71},
    {"Label72", {2760, 7440, 855, 1335}, 72},
    {"Label73", {3600, 7440, 855, 1335}, 73},
    {"Label74", {4440, 7440, 855, 1335}, 74},
    {"Label75", {5280, 7440, 855, 1335}, 75},
    {"Label76", {6000, 7440, 855, 1335}, 76},
    {"Label77", {6960, 7440, 855, 1335}, 77},
    {"Label78", {7800, 7440, 855, 1335}, 78},
    {"Label79", {8640, 7440, 855, 1335}, 79},
    {"Label80", {9480, 7440, 855, 1335}, 80},
    {"Label81", {10320, 7440, 855, 1335}, 81},
    {"Label82", {11160, 7440, 855, 1335}, 82},
    {"Label83", {12000, 7440, 855, 1335}, 83},
    {"Label84", {12840, 7440, 855, 1335}, 84},
    {"Label85", {13680, 7440, 855, 1335}, 85},
    {"Label86", {14520, 7440, 855, 1335}, 86},
    {"Label87", {240, 8760, 855, 1335}, 87},
    {"Label88", {1080, 8760, 855, 1335}, 88},
    {"Label89", {7800, 10080, 530, 735}, 89},
    {"Label90", {8400, 10080, 495, 735}, 90},
    {"Label91", {8880, 10080, 495, 735}, 91},
    {"Label92", {9360, 10080, 495, 735}, 92},
    {"Label93", {9840, 10080, 495, 735}, 93},
    {"Label94", {10320, 10080, 495, 735}, 94},
    {"Label95", {10800, 10080, 495, 735}, 95},
    {"Label96", {11280, 10080, 520, 735}, 96},
    {"Label97", {11880, 10080, 465, 735}, 97},
    {"Label98", {12360, 10080, 495, 735}, 98},
    {"Label99", {12840, 10080, 495, 735}, 99},
    {"Label100", {13320, 10080, 495, 735}, 100},
    {"Label101", {13800, 10080, 495, 735}, 101},
    {"Label102", {14280, 10080, 495, 735}, 102},
    {"Label103", {14760, 10080, 495, 735}, 103},
    {"Label104", {2760, 8760, 855, 1095}, 104},
    {"Label105", {3600, 8760, 855, 1095}, 105},
    {"Label106", {4440, 8760, 855, 1095}, 106},
    {"Label107", {5280, 8760, 855, 1095}, 107},
    {"Label108", {6120, 8760, 855, 1095}, 108},
    {"Label109", {6960, 8760, 855, 1095}, 109},
}};
// clang-format on

// The controls above every element region, topmost first: the text box and the button lie above
// all labels, and the hint labels above the legend, series and credit regions.
constexpr std::array<ClickTarget, 11> kControlsAboveElements{{
    {"search", {6600, 2760, 1455, 495}, 0},
    {"se", {3360, 2760, 3255, 495}, 0},
    {"or", {4800, 3240, 375, 255}, 0},
    {"detlclick", {3360, 3480, 3855, 375}, 0},
    {"site", {5640, 4080, 2415, 255}, 0},
    {"detlse", {3360, 2040, 4695, 735}, 0},
    {"state", {1920, 2160, 1455, 2175}, 0},
    {"Label113", {10320, 960, 4095, 255}, 113},
    {"Label112", {10320, 600, 4095, 375}, 112},
    {"Label111", {1920, 8760, 735, 1335}, 111},
    {"Label110", {2040, 7440, 735, 1215}, 110},
}};

// Element regions topmost first, in the order their labels were stacked when the chart was laid
// out. Neighbours overlap by a pixel along many edges, so this order decides who gets that pixel;
// the out-of-run places of 6, 38 and 60 are part of it.
// clang-format off
constexpr std::array<int, kElementCount> kElementStacking{
    109, 108, 107, 106, 105, 104, 103, 102, 101, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89,
    6,
    88, 87, 86, 85, 84, 83, 82, 81, 80, 79, 78, 77, 76, 75, 74, 73, 72,
    1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
    28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 38, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
    52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 60, 70, 71};
// clang-format on

constexpr bool isElementOrder(const std::array<int, kElementCount>& order) {
    std::array<bool, kElementCount> seen{};
    for (const int number : order) {
        if (number < 1 || number > static_cast<int>(kElementCount) || seen.at(number - 1)) {
            return false;
        }
        seen.at(number - 1) = true;
    }
    return true;
}
static_assert(isElementOrder(kElementStacking));

constexpr bool numberedInOrder(const std::array<ClickTarget, kElementCount>& regions) {
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions.at(i).region != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(numberedInOrder(kElementRegions));

constexpr std::size_t kTargetCount = kControlsAboveElements.size() + kElementRegions.size();

constexpr auto kStacking = [] {
    std::array<ClickTarget, kTargetCount> order{};
    auto next = std::ranges::copy(kControlsAboveElements, order.begin()).out;
    for (const int number : kElementStacking) {
        *next++ = kElementRegions.at(number - 1);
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
    return kElementRegions;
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
