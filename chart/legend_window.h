#pragma once

#include "app/form.h"

namespace chart {

// The colour key of the states of matter; it has no behaviour of its own.
class LegendWindow : public app::Form {
  public:
    using Form::Form;

    [[nodiscard]] const ui::WindowSpec& windowSpec() const override;
    [[nodiscard]] std::span<const ui::ControlSpec> controls() const override;
};

}  // namespace chart
