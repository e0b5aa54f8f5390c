#pragma once

#include <QRect>
#include <array>

#include "elements/element_catalogue.h"

namespace artwork {

// Where an element stands on the chart: periods 1 to 7 are rows 1 to 7, the lanthanides row 8
// and the actinides row 9; the column is the group, or the place within a series (1 to 15).
struct ChartPlace {
    int row;
    int column;
};
inline constexpr int kLanthanideRow = 8;
inline constexpr int kActinideRow = 9;

ChartPlace chartPlace(int number);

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
