#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_regions.h"
#include "ui/twips.h"

namespace model {

// What a click on the chart's picture reaches, by what it does there.
enum class ChartTarget {
    Picture,       // no control: nothing happens
    Element,       // an element region
    Lanthanides,   // the lanthanide series box
    Actinides,     // the actinide series box
    Legend,        // the states legend region
    SearchButton,  // `search`
    SearchBox,     // `se`: takes the focus only
    Hint,          // the hint texts of the search area: nothing
    Credit,        // the two credit lines: nothing
};

struct Hit {
    ChartTarget target = ChartTarget::Picture;
    int element = 0;
};

struct StackedControl {
    ui::PixelRect rect;  // pixels of the picture's interior
    Hit hit;
};

// The picture's interior rows 0 to 21 lie above the client area, so no user reaches them.
inline constexpr ui::PixelRect kVisiblePicture{0, 22, 1021, 703};

namespace detail {

inline Hit hitOf(std::string_view name) {
    if (name == "search") {
        return {ChartTarget::SearchButton};
    }
    if (name == "se") {
        return {ChartTarget::SearchBox};
    }
    if (name == "state") {
        return {ChartTarget::Legend};
    }
    if (name == "or" || name == "detlclick" || name == "site" || name == "detlse") {
        return {ChartTarget::Hint};
    }
    const int number = std::stoi(std::string(name.substr(std::string_view("Label").size())));
    if (number == 110) {
        return {ChartTarget::Lanthanides};
    }
    if (number == 111) {
        return {ChartTarget::Actinides};
    }
    if (number > 111) {
        return {ChartTarget::Credit};
    }
    return {ChartTarget::Element, number};
}

// The names of the click-taking controls, topmost first: the button above the text box above
// every label, the hint labels, the legend, the credit lines and series boxes, then the
// element regions: 109 down to 89, 6, 88 down to 72, and 1 to 71 with 38 after 40 and 60
// after 69. `Shape1` takes no clicks and is left out.
inline std::vector<std::string> stackedNames() {
    std::vector<std::string> names{"search",   "se",       "or",      "detlclick",
                                   "site",     "detlse",   "state",   "Label113",
                                   "Label112", "Label111", "Label110"};
    auto label = [&names](int n) { names.push_back("Label" + std::to_string(n)); };
    for (int n = 109; n >= 89; --n) {
        label(n);
    }
    label(6);
    for (int n = 88; n >= 72; --n) {
        label(n);
    }
    for (int n = 1; n <= 71; ++n) {
        if (n == 6 || n == 38 || n == 60) {
            continue;
        }
        label(n);
        if (n == 40) {
            label(38);
        }
        if (n == 69) {
            label(60);
        }
    }
    return names;
}

// The rectangles come from the chart's region table as data; the order above is the model's.
inline ui::PixelRect rectOf(std::string_view name) {
    const auto targets = chart::stackingOrder();
    const auto found = std::ranges::find(targets, name, &chart::ClickTarget::name);
    return found == targets.end() ? ui::PixelRect{} : ui::toPixels(found->rect);
}

}  // namespace detail

[[nodiscard]] inline const std::vector<StackedControl>& chartStacking() {
    static const std::vector<StackedControl> stacking = [] {
        std::vector<StackedControl> controls;
        std::ranges::transform(detail::stackedNames(), std::back_inserter(controls),
                               [](const std::string& name) {
                                   return StackedControl{detail::rectOf(name), detail::hitOf(name)};
                               });
        return controls;
    }();
    return stacking;
}

// A click at pixel (x, y) of the picture's interior reaches the topmost control whose
// rectangle holds it.
[[nodiscard]] inline Hit routeClick(int x, int y) {
    for (const StackedControl& control : chartStacking()) {
        const ui::PixelRect& r = control.rect;
        if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height) {
            return control.hit;
        }
    }
    return {};
}

}  // namespace model
