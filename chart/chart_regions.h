#pragma once

#include <span>
#include <string_view>

#include "ui/twips.h"

namespace chart {

// A control of the chart's picture that takes clicks: the search controls, the hint labels,
// the legend region `state` and the regions `Label1` to `Label113`. Rectangles are twips
// relative to the interior of the chart's picture box.
struct ClickTarget {
    std::string_view name;
    ui::TwipRect rect;
    int region;  // 1 to 113 for `LabelN`, 0 for every other control
};

// The element regions, `Label1` to `Label109`, indexed by element number minus one.
[[nodiscard]] std::span<const ClickTarget> elementTargets();

// Every click-taking control of the picture, topmost first: `search`, `se`, the hint
// labels, then the labels in their stacking order. `Shape1` takes no clicks and is absent.
[[nodiscard]] std::span<const ClickTarget> stackingOrder();

// The click-taking control called `name` ("se", "state", "Label76"...), or nullptr.
[[nodiscard]] const ClickTarget* findTarget(std::string_view name);

// The control that a click at pixel (x, y) of the picture's interior reaches, or nullptr
// when it reaches the picture box itself: the first in stacking order whose rectangle holds
// the pixel. The program's clicks go through Qt; tests and tools check the layout with this.
[[nodiscard]] const ClickTarget* hitTest(int x, int y);

}  // namespace chart
