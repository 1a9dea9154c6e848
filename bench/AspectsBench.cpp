#include <benchmark/benchmark.h>

#include "engine/Aspects.h"
#include "engine/ChartEngine.h"

namespace velmora {
namespace {

// The aspect search and strengths of one chart with every point and every kind in use, the
// heaviest setting the options allow (the aspects report runs this once per window).
void BM_AspectListAllKinds(benchmark::State& state) {
    ChartRecord record;
    record.birthTime = {1990, 6, 15, 14, 30, 0};
    record.timeShift = 7.00;
    record.longitude = 122.20;
    record.latitude = 47.37;
    ComputeChart(record);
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
