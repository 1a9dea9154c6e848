#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchCharts.h"
#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"

namespace velmora {
namespace {

// The birth of iteration `step`: the instant moves on by an odd number of minutes each time so
// that no two iterations compute the same chart, as the animated clock does.
void SetBirth(ChartRecord& record, int step) {
    const int minutes = (step * 37) % (60 * 24 * 365);
    record.birthTime.year = static_cast<int16_t>(1900 + (step % 200));
    record.birthTime.month = static_cast<int16_t>(1 + minutes / (60 * 24 * 31) % 12);
    record.birthTime.day = static_cast<int16_t>(1 + (minutes / (60 * 24)) % 28);
    record.birthTime.hour = static_cast<int16_t>((minutes / 60) % 24);
    record.birthTime.minute = static_cast<int16_t>(minutes % 60);
    record.houseSystem = static_cast<uint8_t>(step % 4);
    record.sidereal = static_cast<uint8_t>(step % 2);
}

// One full chart per iteration with the classic model.
void BM_ComputeChart(benchmark::State& state) {
    ChartRecord record = SeattleBirth();
    int step = 0;
    for (auto _ : state) {
        SetBirth(record, step++);
        ComputeChart(record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ComputeChart);

// The same charts with the precise model (the Swiss Ephemeris from its data files).
void BM_ComputeChartPrecise(benchmark::State& state) {
    ChartRecord record = SeattleBirth();
    const std::unique_ptr<Ephemeris> precise =
        MakeEphemeris(EphemerisChoice{EphemerisKind::kPrecise});
    int step = 0;
    for (auto _ : state) {
        SetBirth(record, step++);
        precise->ComputeChart(record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ComputeChartPrecise);

}  // namespace
}  // namespace velmora
