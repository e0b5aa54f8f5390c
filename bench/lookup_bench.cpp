// The search lookup and the chart's hit test: both must cost the same whatever is typed or
// clicked, however long the text.

#include <benchmark/benchmark.h>

#include <string>

#include "chart/chart_regions.h"
#include "search/search_table.h"

namespace {

void findElement(benchmark::State& state, const std::string& text) {
    for ([[maybe_unused]] const auto& _ : state) {
        benchmark::DoNotOptimize(search::findElement(text));
    }
    state.SetLabel(std::to_string(text.size()) + " characters");
}

BENCHMARK_CAPTURE(findElement, accepted_symbol, std::string("Na"));
BENCHMARK_CAPTURE(findElement, accepted_longest, std::string("Rutherfordium"));
BENCHMARK_CAPTURE(findElement, near_miss, std::string("Sodiun"));
BENCHMARK_CAPTURE(findElement, near_miss_case, std::string("sODIUM"));

// Junk from one character longer than the longest accepted text ("Rutherfordium", 13) up to a
// pasted mebibyte, as the search box hands it over: the fitted curve must come out flat.
void findElementJunk(benchmark::State& state) {
    const std::u16string text(static_cast<std::size_t>(state.range(0)), u'x');
    for ([[maybe_unused]] const auto& _ : state) {
        benchmark::DoNotOptimize(search::findElement(text));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(findElementJunk)
    ->Arg(14)
    ->RangeMultiplier(32)
    ->Range(1 << 5, 1 << 20)
    ->Complexity(benchmark::o1);

void hitTest(benchmark::State& state, int x, int y) {
    for ([[maybe_unused]] const auto& _ : state) {
        benchmark::DoNotOptimize(chart::hitTest(x, y));
    }
    const chart::ClickTarget* hit = chart::hitTest(x, y);
    state.SetLabel(hit != nullptr ? std::string(hit->name) : "the picture itself");
}

// Pixels of the picture's interior: sodium's cell, the search button, plain picture and
// outside the grid.
BENCHMARK_CAPTURE(hitTest, element_cell, 48, 260);
BENCHMARK_CAPTURE(hitTest, search_button, 488, 200);
BENCHMARK_CAPTURE(hitTest, no_region, 600, 20);
BENCHMARK_CAPTURE(hitTest, outside, 5000, 5000);

// Every pixel of the picture once: the average cost of a click anywhere.
void hitTestEveryPixel(benchmark::State& state) {
    constexpr int kWidth = 1024;
    constexpr int kHeight = 728;
    for ([[maybe_unused]] const auto& _ : state) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                benchmark::DoNotOptimize(chart::hitTest(x, y));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

BENCHMARK(hitTestEveryPixel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
