// Any text typed into the search box: the lookup must answer as the test model's own list of
// spellings does, whether it gets the fuzzer's bytes or UTF-16 units made of them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/accepted_texts.h"
#include "search/search_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (search::findElement(bytes) != model::acceptedTexts().elementFor(bytes)) {
        std::abort();
    }

    // Every text the model accepts is ASCII, so a unit beyond it can only be rejected.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const bool ascii = std::ranges::all_of(units, [](char16_t c) { return c < 0x80; });
    const std::string narrow(units.begin(), units.end());
    const int expected = ascii ? model::acceptedTexts().elementFor(narrow) : 0;
    if (search::findElement(std::u16string_view(units)) != expected) {
        std::abort();
    }
    return 0;
}
