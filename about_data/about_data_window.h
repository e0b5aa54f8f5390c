#pragma once

#include "app/registry/form.h"

namespace about_data {

// Where the values of the element windows' fields come from, and what was corrected in them.
// Escape closes it.
class AboutDataWindow : public app::Form {
  public:
    AboutDataWindow(app::WindowRegistry& registry, app::WindowKind kind);

    void connectHandlers() override;
};

}  // namespace about_data
