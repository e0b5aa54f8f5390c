#include "chart/legend_window.h"

#include "chart/legend_layout.h"

namespace chart {

LegendWindow::LegendWindow(app::WindowRegistry& registry, app::WindowKind kind)
    : Form(registry, kind, kLegendLayout) {}

}  // namespace chart
