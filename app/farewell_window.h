#pragma once

#include "app/form.h"

namespace app {

// Shown when the chart window closes; every way out of it ends the program.
class FarewellWindow : public Form {
  public:
    FarewellWindow(WindowRegistry& registry, WindowKind kind);

    [[nodiscard]] const ui::WindowSpec& windowSpec() const override;
    [[nodiscard]] std::span<const ui::ControlSpec> controls() const override;
    void connectHandlers() override;
    void onUnload() override;
};

}  // namespace app
