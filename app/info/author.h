#pragma once

#include <string_view>

namespace app {

// The chart's credit line: 28 spaces, then the author's e-mail address.
inline constexpr std::string_view kAuthorEmailCredit =
    "                            quillmere@example.com";
// The author's addresses; reserved example domains.
inline constexpr std::string_view kAuthorEmail = kAuthorEmailCredit.substr(28);
inline constexpr std::string_view kAuthorSite = "www.quillmere.example";
// The small credit line of the welcome, legend and element windows.
inline constexpr std::string_view kAuthorCredit = "@ Quillmere";

}  // namespace app
