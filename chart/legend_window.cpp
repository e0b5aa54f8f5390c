#include "chart/legend_window.h"

#include "chart/legend_layout.h"

namespace chart {

const ui::WindowSpec& LegendWindow::windowSpec() const {
    return kLegendWindow;
}

std::span<const ui::ControlSpec> LegendWindow::controls() const {
    return kLegendControls;
}

}  // namespace chart
