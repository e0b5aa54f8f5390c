#pragma once

#include <array>

#include "app/form.h"

namespace element_window {

// The information window of one element: its symbol, atomic number, mass and state over a
// background picture. One class serves all 109 element windows.
class ElementWindow : public app::Form {
  public:
    ElementWindow(app::WindowRegistry& registry, app::WindowKind kind);

    [[nodiscard]] const ui::WindowSpec& windowSpec() const override { return design_; }
    [[nodiscard]] std::span<const ui::ControlSpec> controls() const override { return controls_; }

  private:
    ui::WindowSpec design_;
    std::array<ui::ControlSpec, 9> controls_;
};

}  // namespace element_window
