#include "chart/chart_moves.h"

#include <array>
#include <cstddef>

namespace chart {
namespace {

constexpr int kHydrogen = 1;
constexpr int kYttrium = 39;  // the last cell of group 3 above the two series boxes

// The chart as it is drawn: element numbers by row and column, 0 for a gap. Group 3 of
// periods 6 and 7 holds the series boxes, not cells.
// clang-format off
constexpr std::array<std::array<int, kChartColumns>, kChartRows> kChart{{
    {  1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   2},
    {  3,   4,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   5,   6,   7,   8,   9,  10},
    { 11,  12,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  13,  14,  15,  16,  17,  18},
    { 19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36},
    { 37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54},
    { 55,  56,   0,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86},
    { 87,  88,   0, 104, 105, 106, 107, 108, 109,   0,   0,   0,   0,   0,   0,   0,   0,   0},
    { 57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,   0,   0,   0},
    { 89,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99, 100, 101, 102, 103,   0,   0,   0},
}};
// clang-format on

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
    for (int row = 1; row <= kChartRows; ++row) {
        for (int column = 1; column <= kChartColumns; ++column) {
            if (elementAt(row, column) == number) {
                return {row, column};
            }
        }
    }
    return {};
}

int moveSelection(int from, ChartKey key) {
    if (from == 0) {
        return kHydrogen;
    }
    const int to = target(from, key);
    return to != 0 ? to : from;
}

}  // namespace chart
