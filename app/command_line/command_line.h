#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

// What the command line printed and the status the program ends with.
struct CommandLineAnswer {
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// Answers --help, --version, --element and --list, and rejects any option that is neither one
// of these nor one of Qt's own. Empty where the arguments (after the program's name) only start
// the program. Runs before any display is opened, so it reads nothing but its arguments.
[[nodiscard]] std::optional<CommandLineAnswer> answerCommandLine(
    std::span<const std::string_view> arguments);

}  // namespace app
