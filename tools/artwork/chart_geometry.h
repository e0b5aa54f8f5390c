#pragma once

#include <QRect>
#include <array>

#include "chart/chart_moves.h"
#include "elements/element_catalogue.h"

namespace artwork {

// The picture's geometry in pixels, every piece derived from the chart's click regions so
// that each drawn cell lies inside the region that takes its clicks and touches no other.
struct ChartLayout {
    std::array<QRect, elements::ElementCatalogue::kCount> cells;  // element N at N - 1
    QRect lanthanideBox;                                          // inside Label110
    QRect actinideBox;                                            // inside Label111
    QRect legend;                                                 // the region `state`
    QRect searchBlock;  // the box behind the search controls
    QRect credits;      // the two credit lines, Label112 and Label113
};

ChartLayout chartLayout();

}  // namespace artwork
