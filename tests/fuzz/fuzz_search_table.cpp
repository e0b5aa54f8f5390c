// Any bytes typed into the search box: the sorted lookup must answer exactly as trying the
// table's entries one after another does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "search/search_table.h"

namespace {

int firstEqualEntry(std::string_view text) {
    const auto table = search::searchTable();
    const auto found = std::ranges::find(table, text, &search::SearchEntry::text);
    return found == table.end() ? 0 : found->element;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's bytes are the text.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (search::findElement(text) != firstEqualEntry(text)) {
        std::abort();
    }
    return 0;
}
