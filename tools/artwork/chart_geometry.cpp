#include "chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "chart/chart_layout.h"
#include "chart/chart_regions.h"
#include "ui/twips.h"

namespace artwork {
namespace {

constexpr int kCount = elements::ElementCatalogue::kCount;

// Series cells share columns of their own, apart from the groups of the main body.
constexpr int kSeriesColumn = 100;

QRect pixels(const ui::TwipRect& twips) {
    const ui::PixelRect r = ui::toPixels(twips);
    return {r.left, r.top, r.width, r.height};
}

QRect pixelsOf(std::string_view name) {
    const auto targets = chart::stackingOrder();
    const auto found = std::ranges::find(targets, name, &chart::ClickTarget::name);
    return found == targets.end() ? QRect() : pixels(found->rect);
}

// The part of a target's rectangle where a click reaches it: every target above it in the
// stacking order takes away its overlap, cut along the overlap's thinner side.
QRect reachablePart(std::string_view name) {
    const QRect original = pixelsOf(name);
    QRect own = original;
    for (const chart::ClickTarget& other : chart::stackingOrder()) {
        if (other.name == name) {
            break;
        }
        const QRect overlap = original.intersected(pixels(other.rect));
        if (overlap.isEmpty()) {
            continue;
        }
        if (overlap.width() <= overlap.height()) {
            if (overlap.left() > original.left()) {
                own.setRight(std::min(own.right(), overlap.left() - 1));
            } else {
                own.setLeft(std::max(own.left(), overlap.right() + 1));
            }
        } else if (overlap.top() > original.top()) {
            own.setBottom(std::min(own.bottom(), overlap.top() - 1));
        } else {
            own.setTop(std::max(own.top(), overlap.bottom() + 1));
        }
    }
    return own;
}

// Pixels first to last, both included.
struct Span {
    int first = 0;
    int last = 1 << 20;

    void narrowTo(int from, int to) {
        first = std::max(first, from);
        last = std::min(last, to);
    }
    [[nodiscard]] int length() const { return last - first + 1; }
};

// Starts of equally long items, one per span, each inside its span with a pixel to spare on
// either side so that neighbours never touch, and spread as evenly as the spans allow.
std::map<int, int> spread(const std::map<int, Span>& spans, const std::map<int, int>& lengths) {
    std::map<int, int> starts;
    const auto earliest = [&](const auto& entry) { return entry.second.first + 1; };
    const auto latest = [&](const auto& entry) {
        return entry.second.last - lengths.at(entry.first);
    };
    const auto middle = [&](const auto& entry) { return (earliest(entry) + latest(entry)) / 2.0; };
    const double from = middle(*spans.begin());
    const double to = middle(*spans.rbegin());
    const double steps = std::max<double>(1, static_cast<double>(spans.size()) - 1);
    int step = 0;
    for (const auto& entry : spans) {
        const int ideal = static_cast<int>(std::lround(from + (to - from) * step++ / steps));
        starts[entry.first] = std::clamp(ideal, earliest(entry), latest(entry));
    }
    return starts;
}

// The spans whose key is at least `from` and below `to`.
std::map<int, Span> partOf(const std::map<int, Span>& spans, int from, int to) {
    return {spans.lower_bound(from), spans.lower_bound(to)};
}

int columnKey(const chart::ChartCell& place) {
    return place.row < chart::kLanthanideRow ? place.column : kSeriesColumn + place.column;
}

// Every item along one axis gets the length of the narrowest span of its kind, less a pixel
// on each side, so that the cells of the chart come out alike.
std::map<int, int> commonLengths(const std::map<int, Span>& spans, auto&& kindOf) {
    std::map<int, int> shortest;
    for (const auto& [key, span] : spans) {
        const int kind = kindOf(key);
        const int length = span.length() - 2;
        shortest[kind] = shortest.contains(kind) ? std::min(shortest[kind], length) : length;
    }
    std::map<int, int> lengths;
    for (const auto& [key, span] : spans) {
        lengths[key] = shortest[kindOf(key)];
    }
    return lengths;
}

}  // namespace

ChartLayout chartLayout() {
    const auto regions = chart::elementTargets();
    std::map<int, Span> rows;
    std::map<int, Span> columns;
    for (int n = 1; n <= kCount; ++n) {
        const chart::ChartCell place = chart::cellOf(n);
        const QRect r = reachablePart(regions[static_cast<std::size_t>(n - 1)].name);
        rows[place.row].narrowTo(r.top(), r.bottom());
        columns[columnKey(place)].narrowTo(r.left(), r.right());
    }

    // The last period's cells are shorter than the rest, so rows are alike within their kind
    // (the upper six periods, the last one, the two series) rather than all alike.
    const std::map<int, int> heights = commonLengths(
        rows, [](int row) { return row < 7 ? 0 : std::min(row, chart::kLanthanideRow); });
    const std::map<int, int> widths =
        commonLengths(columns, [](int key) { return key < kSeriesColumn ? 0 : 1; });
    std::map<int, int> tops = spread(partOf(rows, 1, chart::kLanthanideRow), heights);
    tops.merge(spread(partOf(rows, chart::kLanthanideRow, kSeriesColumn), heights));
    std::map<int, int> lefts = spread(partOf(columns, 1, kSeriesColumn), widths);
    lefts.merge(spread(partOf(columns, kSeriesColumn, 2 * kSeriesColumn), widths));

    ChartLayout layout;
    for (int n = 1; n <= kCount; ++n) {
        const chart::ChartCell place = chart::cellOf(n);
        const int key = columnKey(place);
        layout.cells[n - 1] =
            QRect(lefts.at(key), tops.at(place.row), widths.at(key), heights.at(place.row));
    }

    // The series boxes stand in the group-3 column, as wide as both boxes allow and as high
    // as the row of their period.
    const QRect lanthanides = reachablePart(chart::kLanthanideRegion);
    const QRect actinides = reachablePart(chart::kActinideRegion);
    const int boxLeft = std::max(lanthanides.left(), actinides.left()) + 1;
    const int boxRight = std::min(lanthanides.right(), actinides.right()) - 1;
    const auto box = [&](const QRect& cell) {
        return QRect(QPoint(boxLeft, cell.top()), QPoint(boxRight, cell.bottom()));
    };
    layout.lanthanideBox = box(layout.cells[56 - 1]);
    layout.actinideBox = box(layout.cells[88 - 1]);
    layout.legend = pixelsOf(chart::kLegendRegion);
    // The box behind the search controls takes no clicks, so the regions do not list it.
    layout.searchBlock = pixels(chart::chartControl(chart::kSearchBlock).rect);
    layout.credits = pixelsOf(chart::kCreditLine).united(pixelsOf(chart::kCreditAddress));
    return layout;
}

}  // namespace artwork
