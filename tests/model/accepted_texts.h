#pragma once

#include <algorithm>
#include <cassert>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/element_spellings.h"

namespace model {

// Every text that the search box accepts, with the element it opens: each symbol and name
// capitalised and all in lower case, nothing else.
class AcceptedTexts {
  public:
    AcceptedTexts() {
        for (std::size_t i = 0; i < kSpellings.size(); ++i) {
            const int element = static_cast<int>(i) + 1;
            addBothCases(kSpellings.at(i).symbol, element);
            addBothCases(kSpellings.at(i).name, element);
        }
        for (const ExtraName& extra : kUsualNames) {
            addBothCases(extra.name, extra.element);
        }
    }

    // The element that `text` opens, or 0.
    [[nodiscard]] int elementFor(std::string_view text) const {
        const auto found = byText_.find(text);
        return found == byText_.end() ? 0 : found->second;
    }

    [[nodiscard]] const std::vector<std::string>& all() const { return texts_; }

  private:
    void addBothCases(std::string_view capitalised, int element) {
        add(std::string(capitalised), element);
        std::string lower(capitalised);
        std::ranges::transform(lower, lower.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        add(std::move(lower), element);
    }

    void add(std::string text, int element) {
        const auto [where, added] = byText_.emplace(text, element);
        assert(added || where->second == element);  // a text names one element only
        if (added) {
            texts_.push_back(std::move(text));
        }
    }

    std::map<std::string, int, std::less<>> byText_;
    std::vector<std::string> texts_;
};

[[nodiscard]] inline const AcceptedTexts& acceptedTexts() {
    static const AcceptedTexts texts;
    return texts;
}

}  // namespace model
