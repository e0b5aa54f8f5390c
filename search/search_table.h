#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace search {

// One text the search accepts and the number of the element it opens.
struct SearchEntry {
    std::string_view text;
    int element;
};

// Every accepted text, in the chart's reading order (main block row by row, then the
// lanthanide row, then the actinide row), and within an element the order of its four or
// more forms. Each text belongs to one element only.
[[nodiscard]] std::span<const SearchEntry> searchTable();

// The element number that `text` opens, or 0 when the text is not accepted. The comparison
// is exact: same length, same character at every position, case and spaces count.
[[nodiscard]] int findElement(std::string_view text);

// The same for text as the search box holds it (UTF-16). Text longer than every accepted
// text is rejected on its length alone, so a long paste costs no more than a name.
[[nodiscard]] int findElement(std::u16string_view text);

}  // namespace search
