#pragma once

#include "app/form.h"

namespace app {

// Greets the user in front of the chart once the splash has gone.
class WelcomeWindow : public Form {
  public:
    WelcomeWindow(WindowRegistry& registry, WindowKind kind);

    [[nodiscard]] const ui::WindowSpec& windowSpec() const override;
    [[nodiscard]] std::span<const ui::ControlSpec> controls() const override;
    void connectHandlers() override;
};

}  // namespace app
