#include "element_window/element_variation.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "elements/element_catalogue.h"

namespace element_window {
namespace {

struct NumberRange {
    int first;
    int last;
};

[[nodiscard]] constexpr bool inAnyRange(std::span<const NumberRange> ranges, int number) {
    return std::ranges::any_of(ranges, [number](const NumberRange& range) {
        return number >= range.first && number <= range.last;
    });
}

// Magnesium, manganese, molybdenum and mendelevium join the wide symbols: their capital M
// and a round second letter are a pixel wider than the narrow label in the symbol's bold face.
constexpr NumberRange kWideSymbols[] = {{12, 12}, {25, 25}, {42, 42},   {61, 62},
                                        {69, 69}, {95, 96}, {100, 100}, {101, 101}};
constexpr NumberRange kDownwardFocus[] = {{1, 1}, {3, 12}, {24, 24}, {37, 44}, {55, 58}, {87, 90}};
constexpr NumberRange kNoTaskbarButton[] = {{1, 3}, {10, 30}, {100, 109}};

constexpr int kFirstWideValueBox = 44;
// Bromine's state, "Liquid", is wider than a narrow value box: its boxes widen so the whole
// text shows.
constexpr int kBromine = 35;
constexpr int kWhiteBackground = 101;

constexpr int kNarrowSymbol = 735;
constexpr int kWideSymbol = 855;
constexpr int kNarrowValueBox = 615;
constexpr int kWideValueBox = 735;

// Hydrogen's window was drawn apart from the others: its picture box hangs off the top-left
// of a smaller window, with the symbol in the same place on screen and the rows 240 twips
// higher.
constexpr ElementControlRects kHydrogenLayout{
    .picture = {-120, -480, 4695, 3135},
    .symbol = {2040, 600, kNarrowSymbol, 615},
    .numberCaption = {240, 960, 2175, 375},
    .massCaption = {240, 1320, 2175, 375},
    .stateCaption = {120, 1680, 3135, 375},
    .numberBox = {3240, 960, kNarrowValueBox, 405},
    .massBox = {3240, 1320, kNarrowValueBox, 405},
    .stateBox = {3240, 1680, kNarrowValueBox, 405},
    .credit = {1920, 2640, 1455, 255},
};

[[nodiscard]] constexpr ElementControlRects standardLayout(int symbolWidth, int valueBoxWidth) {
    return {
        .picture = {0, 0, 4695, 3135},
        .symbol = {1920, 120, symbolWidth, 615},
        .numberCaption = {120, 720, 2175, 375},
        .massCaption = {120, 1080, 2175, 375},
        .stateCaption = {120, 1440, 3135, 375},
        .numberBox = {3240, 720, valueBoxWidth, 405},
        .massBox = {3240, 1080, valueBoxWidth, 405},
        .stateBox = {3240, 1440, valueBoxWidth, 405},
        .credit = {1920, 2640, 1455, 255},
    };
}

[[nodiscard]] constexpr int valueBoxWidth(int number) {
    return number >= kFirstWideValueBox || number == kBromine ? kWideValueBox : kNarrowValueBox;
}

}  // namespace

ElementWindowVariation variationOf(int number) {
    assert(elements::ElementCatalogue::isElementNumber(number));
    if (!elements::ElementCatalogue::isElementNumber(number)) {
        number = 1;
    }

    ElementWindowVariation variation{};
    if (number == 1) {
        variation.clientWidth = 4545;
        variation.clientHeight = 2625;
        variation.rects = kHydrogenLayout;
    } else {
        variation.clientWidth = number == 2 ? 4650 : 4680;
        variation.clientHeight = 3090;
        variation.rects = standardLayout(
            inAnyRange(kWideSymbols, number) ? kWideSymbol : kNarrowSymbol, valueBoxWidth(number));
    }
    variation.valueBoxesDownward = inAnyRange(kDownwardFocus, number);
    variation.taskbarButton = !inAnyRange(kNoTaskbarButton, number);
    variation.backColour = number == kWhiteBackground ? ui::kWhite : ui::kButtonFace;
    return variation;
}

}  // namespace element_window
