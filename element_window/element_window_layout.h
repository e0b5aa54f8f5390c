#pragma once

#include <array>

#include "ui/layout.h"

namespace element_window {

struct ElementWindowLayoutTable {
    ui::WindowSpec window;
    std::array<ui::ControlSpec, 9> controls;
};

// The window and control table of element `number` (1 to 109), filled from its record and
// placement.
[[nodiscard]] ElementWindowLayoutTable elementWindowLayout(int number);

}  // namespace element_window
