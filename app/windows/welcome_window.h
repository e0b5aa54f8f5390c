#pragma once

#include "app/registry/form.h"

namespace app {

// Greets the user in front of the chart once the splash has gone.
class WelcomeWindow : public Form {
  public:
    WelcomeWindow(WindowRegistry& registry, WindowKind kind);

    void connectHandlers() override;
};

}  // namespace app
