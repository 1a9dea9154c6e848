#include <benchmark/benchmark.h>

#include "BenchCharts.h"
#include "engine/Aspects.h"
#include "engine/ChartEngine.h"

namespace velmora {
namespace {

// The aspect search and strengths of one chart with every point and every kind in use, the
// heaviest setting the options allow (the aspects report runs this once per window).
void BM_AspectListAllKinds(benchmark::State& state) {
    const ChartRecord record = ComputedSeattleChart();
    AspectSettings settings;
    settings.aspectKinds = 10;
    for (int p = 1; p <= 24; ++p) settings.pointAspected[p] = 1;
    for (auto& row : settings.orbs) row = {10, 4, 6, 8, 9, 2, 2, 2, 2, 2};
    AspectList list;
    for (auto _ : state) {
        BuildAspectList(record, settings, list);
        ComputeStrengths(record, settings, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["aspects"] = static_cast<double>(list.size());
}
BENCHMARK(BM_AspectListAllKinds);

}  // namespace
}  // namespace velmora
