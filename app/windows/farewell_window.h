#pragma once

#include "app/registry/form.h"

namespace app {

// Shown when the chart window closes; every way out of it ends the program.
class FarewellWindow : public Form {
  public:
    FarewellWindow(WindowRegistry& registry, WindowKind kind);

    void connectHandlers() override;
    void onLoad() override;
    void onUnload() override;
};

}  // namespace app
