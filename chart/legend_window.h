#pragma once

#include "app/registry/form.h"

namespace chart {

// The colour key of the states of matter; it has no behaviour of its own.
class LegendWindow : public app::Form {
  public:
    LegendWindow(app::WindowRegistry& registry, app::WindowKind kind);
};

}  // namespace chart
