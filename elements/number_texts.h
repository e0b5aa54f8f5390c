#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "elements/element_catalogue.h"

namespace elements {

// The element numbers as texts after a fixed prefix: "1" to "109", or "Form1" to "Form109".
// Written at compile time into the object itself, so a constant object hands out views that
// last as long as the program.
template <std::size_t PrefixSize>
class NumberTexts {
  public:
    // `prefix` is a string literal; its closing NUL is not part of the texts.
    constexpr explicit NumberTexts(const char (&prefix)[PrefixSize]) {
        for (int number = 1; number <= ElementCatalogue::kCount; ++number) {
            const std::size_t slot = slotOf(number);
            std::size_t length = 0;
            for (; length < kPrefixLength; ++length) {
                chars_.at(slot + length) = prefix[length];
            }
            const std::size_t digits = number < 10 ? 1 : number < 100 ? 2 : 3;
            length += digits;
            for (int rest = number, at = static_cast<int>(length); rest > 0; rest /= 10) {
                chars_.at(slot + static_cast<std::size_t>(--at)) =
                    static_cast<char>('0' + rest % 10);
            }
            lengths_.at(slot / kSlotSize) = length;
        }
    }

    // The text of element `number` (1 to ElementCatalogue::kCount).
    [[nodiscard]] constexpr std::string_view text(int number) const {
        const std::size_t slot = slotOf(number);
        return {chars_.data() + slot, lengths_.at(slot / kSlotSize)};
    }

  private:
    static constexpr std::size_t kPrefixLength = PrefixSize - 1;
    static constexpr std::size_t kSlotSize = kPrefixLength + 3;  // up to three digits
    static constexpr std::size_t kCount = ElementCatalogue::kCount;
    static_assert(kCount < 1000);

    static constexpr std::size_t slotOf(int number) {
        return static_cast<std::size_t>(number - 1) * kSlotSize;
    }

    std::array<char, kCount * kSlotSize> chars_{};
    std::array<std::size_t, kCount> lengths_{};
};

}  // namespace elements
