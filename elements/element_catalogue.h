#pragma once

#include <string_view>

namespace elements {

// One element as the element windows show it. Every text is display text, shown letter for
// letter: masses keep their own written forms and are never parsed or computed with.
struct ElementRecord {
    int number;
    std::string_view name;
    std::string_view symbol;
    std::string_view massText;
    std::string_view stateText;
    std::string_view numberText;  // `number` in plain decimal digits, ready to show
};

// The fixed catalogue of the elements hydrogen (1) to meitnerium (109).
class ElementCatalogue {
  public:
    static constexpr int kCount = 109;

    [[nodiscard]] static constexpr int count() { return kCount; }

    // Record `number` (1 to 109). A number outside that range is a programming error: it
    // asserts in debug builds and answers with the record of hydrogen otherwise.
    [[nodiscard]] static const ElementRecord& record(int number);

    [[nodiscard]] static constexpr bool isElementNumber(int number) {
        return number >= 1 && number <= kCount;
    }
};

}  // namespace elements
