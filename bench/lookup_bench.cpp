// The search lookup: it must cost the same whatever is typed, however long the text.

#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace

BENCHMARK_MAIN();
