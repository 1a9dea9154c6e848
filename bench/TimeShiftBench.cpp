#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/ChartRecord.h"
#include "places/AutoTimeShift.h"
#include "places/TimeTables.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped time tables, so that no run touches data/.
const std::string& TablesDir() {
    static const std::string dir = [] {
        const fs::path path =
            fs::temp_directory_path() / ("velmora-bench-time-" + std::to_string(::getpid()));
        fs::create_directories(path);
        for (const char* name : {"time1.dbf", "time2.dbf", "zonename.dbf"}) {
            fs::copy_file(fs::path(VELMORA_DATA_DIR) / name, path / name,
                          fs::copy_options::overwrite_existing);
        }
        return path.string() + "/";
    }();
    return dir;
}

ChartRecord Chart(int country, int area, double longitude) {
    ChartRecord record;
    record.countryCode = static_cast<int16_t>(country);
    record.areaCode = static_cast<int16_t>(area);
    record.longitude = longitude;
    record.birthTime = DateTimeBlock{1990, 10, 28, 1, 30, 0};  // Seattle's repeated hour
    return record;
}

// Seattle (code 1, area 3): the chart's own area, and the next change of clocks looked at.
// Moscow without an area (code 7, area 0): the main zone, found by scanning the code's rules.
void Args(benchmark::internal::Benchmark* b) { b->Args({1, 3})->Args({7, 0}); }

// One lookup on open tables, as a search over many dates would do it.
void BM_FindTimeShiftOpenTables(benchmark::State& state) {
    TimeTables tables(TablesDir());
    const ChartRecord record =
        Chart(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 122.20);
    for (auto _ : state) benchmark::DoNotOptimize(FindTimeShift(tables, record));
}
BENCHMARK(BM_FindTimeShiftOpenTables)->Apply(Args);

// One lookup with the tables opened and closed for it, as the chart dialog does it.
void BM_FindTimeShiftOpeningTables(benchmark::State& state) {
    const ChartRecord record =
        Chart(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 122.20);
    for (auto _ : state) benchmark::DoNotOptimize(FindTimeShift(TablesDir(), record));
}
BENCHMARK(BM_FindTimeShiftOpeningTables)->Apply(Args);

}  // namespace
}  // namespace velmora
