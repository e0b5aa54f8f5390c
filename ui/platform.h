#pragma once

// Run before QApplication is made: picks the platform (see platform_choice.h) and checks that
// Qt has its plugin and that its display answers, since Qt aborts with a message about
// reinstalling where either is missing.

#include <string>

namespace ui {

// Empty where the program can go on; otherwise the line to print before ending with status 1.
[[nodiscard]] std::string prepareDisplay(int argc, char** argv);

}  // namespace ui
