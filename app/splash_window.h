#pragma once

#include "app/form.h"

namespace app {

// The first window: product name and version over a picture for three seconds, then it
// hands over to the chart and welcome windows.
class SplashWindow : public Form {
  public:
    SplashWindow(WindowRegistry& registry, WindowKind kind);

    [[nodiscard]] const ui::WindowSpec& windowSpec() const override;
    [[nodiscard]] std::span<const ui::ControlSpec> controls() const override;
    void connectHandlers() override;
    void onLoad() override;

  private:
    void handOver();
};

}  // namespace app
