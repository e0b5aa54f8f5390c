#include "elements/element_line.h"

#include <array>
#include <utility>

namespace elements {

namespace {

// A state word inside a sentence, which some languages write otherwise than the state box's
// word on its own ("Solid", "solid").
std::string_view stateInSentence(std::string_view stateText) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kWords{{
        {"Gas", ELEMENT_TEXT("State", "gas")},
        {"Liquid", ELEMENT_TEXT("State", "liquid")},
        {"Solid", ELEMENT_TEXT("State", "solid")},
    }};
    for (const auto& [word, inSentence] : kWords) {
        if (word == stateText) {
            return inSentence;
        }
    }
    return stateText;
}

// `pattern` with %1 to %9 replaced by `values`, each placeholder read once: a translation
// may put them in any order.
template <std::size_t N>
std::string filledIn(std::string_view pattern, const std::array<std::string, N>& values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] < static_cast<char>('1' + N)) {
            out += values.at(static_cast<std::size_t>(pattern[i + 1] - '1'));
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

std::string elementLine(int number, const Translate& translate) {
    const ElementRecord& record = ElementCatalogue::record(number);
    const std::array<std::string, 5> values{
        translate("Element", record.name), std::string(record.symbol),
        std::string(record.numberText), std::string(record.massText),
        translate("State", stateInSentence(record.stateText))};
    static constexpr std::string_view kLine =
        ELEMENT_TEXT("ElementLine", "%1 (%2): atomic number %3, atomic mass %4, %5");
    return filledIn(translate("ElementLine", kLine), values);
}

}  // namespace elements
