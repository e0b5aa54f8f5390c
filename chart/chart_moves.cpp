#include "chart/chart_moves.h"

#include <array>
#include <cstddef>

namespace chart {
namespace {

constexpr int kHydrogen = 1;
constexpr int kYttrium = 39;  // the last cell of group 3 above the two series boxes

// The chart as it is drawn: element numbers by row and column, 0 for a gap. Group 3 of
// periods 6 and 7 holds the series boxes, not cells.
using ChartGrid = std::array<std::array<int, kChartColumns>, kChartRows>;

constexpr ChartGrid gridOfRegions() {
    ChartGrid chart{};
    int number = 0;
    for (const ElementRegion& region : kElementRegionLayout) {
        ++number;
        chart.at(static_cast<std::size_t>(region.chartRow - 1))
            .at(static_cast<std::size_t>(region.column - 1)) = number;
    }
    return chart;
}

constexpr ChartGrid kChart = gridOfRegions();

// Up and Down stay within one block, the main table or the two series rows, and pass
// over its gaps. The blocks meet where the series boxes stand, under yttrium: Down from
// yttrium enters the lanthanides at their first cell, Up from any lanthanide returns there.
bool sameBlock(int rowA, int rowB) {
    return (rowA < kLanthanideRow) == (rowB < kLanthanideRow);
}

int step(ChartCell from, int rowStep, int columnStep) {
    for (ChartCell at{from.row + rowStep, from.column + columnStep};
         at.row >= 1 && at.row <= kChartRows && at.column >= 1 && at.column <= kChartColumns &&
         sameBlock(at.row, from.row);
         at.row += rowStep, at.column += columnStep) {
        if (const int found = elementAt(at.row, at.column); found != 0) {
            return found;
        }
    }
    return 0;
}

int rowEnd(int row, int columnStep) {
    const int first = columnStep > 0 ? kChartColumns : 1;
    for (int column = first; column >= 1 && column <= kChartColumns; column -= columnStep) {
        if (const int found = elementAt(row, column); found != 0) {
            return found;
        }
    }
    return 0;
}

int target(int from, ChartKey key) {
    const ChartCell at = cellOf(from);
    switch (key) {
        case ChartKey::Left:
            return step(at, 0, -1);
        case ChartKey::Right:
            return step(at, 0, 1);
        case ChartKey::Up:
            return at.row == kLanthanideRow ? kYttrium : step(at, -1, 0);
        case ChartKey::Down:
            return from == kYttrium ? elementAt(kLanthanideRow, 1) : step(at, 1, 0);
        case ChartKey::Home:
            return rowEnd(at.row, -1);
        case ChartKey::End:
            return rowEnd(at.row, 1);
    }
    return 0;
}

}  // namespace

int elementAt(int row, int column) {
    if (row < 1 || row > kChartRows || column < 1 || column > kChartColumns) {
        return 0;
    }
    return kChart[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

ChartCell cellOf(int number) {
    const ElementRegion& region = kElementRegionLayout.at(static_cast<std::size_t>(number - 1));
    return {region.chartRow, region.column};
}

int moveSelection(int from, ChartKey key) {
    if (from == 0) {
        return kHydrogen;
    }
    const int to = target(from, key);
    return to != 0 ? to : from;
}

}  // namespace chart
