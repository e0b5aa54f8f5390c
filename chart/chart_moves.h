#pragma once

// How the keyboard walks the chart's cells: by chart row and column, as a sighted user reads
// the picture, with the lanthanide and actinide rows hanging under group 3.

#include <cstdint>

#include "chart/chart_layout.h"

namespace chart {

inline constexpr int kChartRows = kActinideRow;  // periods 1 to 7, then the two series
inline constexpr int kChartColumns = 18;         // groups; 1 to 15 within a series row

// An element cell's place on the chart, both counted from 1.
struct ChartCell {
    int row = 0;
    int column = 0;
};

enum class ChartKey : std::uint8_t { Left, Right, Up, Down, Home, End };

// The element whose cell stands at `row`, `column`, or 0 for a gap or a place off the chart.
[[nodiscard]] int elementAt(int row, int column);

// Where element `number` (1 to 109) stands.
[[nodiscard]] ChartCell cellOf(int number);

// The element that `key` selects when element `from` is selected (0: none yet, which
// selects hydrogen). At an edge the selection stays where it is.
[[nodiscard]] int moveSelection(int from, ChartKey key);

}  // namespace chart
