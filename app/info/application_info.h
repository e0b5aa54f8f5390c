#pragma once

#include <cstdint>
#include <string_view>

#include "elemra_version.h"

namespace app {

// The program's title and version, as the splash window and every message box show them.
struct ApplicationInfo {
    static constexpr std::string_view title = "Elemra";
    static constexpr std::uint16_t major = ELEMRA_VERSION_MAJOR;
    static constexpr std::uint16_t minor = ELEMRA_VERSION_MINOR;
    static constexpr std::uint16_t revision = ELEMRA_VERSION_REVISION;
};

}  // namespace app
