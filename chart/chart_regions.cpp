#include "chart/chart_regions.h"

#include <algorithm>
#include <array>
#include <cstddef>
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

constexpr bool isElementOrder(const std::array<int, kElementRegionLayout.size()>& order) {
    std::array<bool, kElementRegionLayout.size()> seen{};
    for (const int number : order) {
        if (number < 1 || number > static_cast<int>(kElementRegionLayout.size()) ||
            seen.at(static_cast<std::size_t>(number - 1))) {
            return false;
        }
        seen.at(static_cast<std::size_t>(number - 1)) = true;
    }
    return true;
}
static_assert(isElementOrder(kElementStacking));

constexpr bool numberedInOrder(
    const std::array<ElementRegion, kElementRegionLayout.size()>& regions) {
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regionNumberOf(regions.at(i).name) != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(numberedInOrder(kElementRegionLayout));

constexpr ClickTarget targetOf(const ElementRegion& region) {
    return {region.name, region.rect, regionNumberOf(region.name)};
}

constexpr auto kElementTargets = [] {
    std::array<ClickTarget, kElementRegionLayout.size()> targets{};
    std::ranges::transform(kElementRegionLayout, targets.begin(), targetOf);
    return targets;
}();

constexpr bool takesClicks(const ui::ControlDesign& control) {
    return control.kind != ui::Kind::Shape;
}

constexpr std::size_t kTargetCount =
    static_cast<std::size_t>(std::ranges::count_if(kChartControls, takesClicks)) +
    kElementRegionLayout.size();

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

}  // namespace

std::span<const ClickTarget> elementTargets() {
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
    const auto* hit = std::ranges::find_if(
        kPixelRects, [x, y](const ui::PixelRect& rect) { return rect.contains(x, y); });
    return hit == kPixelRects.end()
               ? nullptr
               : &kStacking.at(static_cast<std::size_t>(hit - kPixelRects.begin()));
}

}  // namespace chart
