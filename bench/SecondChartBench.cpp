/*
 * Benchmarks the second-chart work against one fixed natal chart. The first pair searches a year
 * of transits with the classic and the precise ephemeris. BM_CompareToFile compares the chart with
 * every chart of a generated chart file. That file is encoded and written before timing starts, so
 * the timed loop only reads, recomputes and compares. The counters report the events or matches of
 * the last iteration.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "charts/ChartFile.h"
#include "charts/ChartRecordCodec.h"
#include "charts/CivilMinutes.h"
#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "secondchart/CompareFile.h"
#include "secondchart/PositionSource.h"
#include "secondchart/TransitSearch.h"
#include "settings/Options.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

ChartRecord Natal(const EphemerisChoice& choice = {}) {
    ChartRecord natal;
    natal.birthTime = {1975, 6, 21, 14, 0, 0};
    natal.timeShift = -2.0;
    natal.latitude = 48.52;
    natal.longitude = -2.20;
    // Computed with the same ephemeris that the transit search uses, so both work from the same
    // model.
    ComputeChart(natal, choice);
    return natal;
}

// A year of transits of the Moon .. Pluto to the twelve natal points the default options use
// in aspects (Sun .. Pluto, Ascendant, Midheaven), all five transit kinds, with an ephemeris.
void TransitsOneYear(benchmark::State& state, const EphemerisChoice& choice) {
    const ChartRecord natal = Natal(choice);
    TransitQuery query;
    // The span is given in minutes of universal time, a year from its first minute to the first
    // minute of the next.
    query.fromUtMinute = MinutesOf({2026, 1, 1, 0, 0, 0});
    query.toUtMinute = MinutesOf({2027, 1, 1, 0, 0, 0});
    query.transiting = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    query.natal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kAscendant, kMidheaven};
    // Entry 0 stays off; entries 1 to 5 switch on the five transit kinds.
    query.kinds = {false, true, true, true, true, true};
    std::size_t events = 0;
    for (auto _ : state) {
        // The position source is made again inside each iteration, so its setup is timed along
        // with the search.
        events = SearchTransits(*MakePositionSource(natal, choice), natal, query).size();
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = static_cast<double>(events);
}
void BM_TransitsOneYear(benchmark::State& state) { TransitsOneYear(state, EphemerisChoice{}); }
BENCHMARK(BM_TransitsOneYear)->Unit(benchmark::kMillisecond);

void BM_TransitsOneYearPrecise(benchmark::State& state) {
    TransitsOneYear(state, EphemerisChoice{EphemerisKind::kPrecise});
}
BENCHMARK(BM_TransitsOneYearPrecise)->Unit(benchmark::kMillisecond);

std::vector<ChartRecord> GeneratedCharts(int count) {
    std::vector<ChartRecord> charts;
    charts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ChartRecord record;
        // For i = 13 the birth is 14.2.1943 at 13:13, sex 1, latitude 53 and longitude 3; the
        // fields repeat with different periods, so neighbouring charts differ.
        record.birthTime = {static_cast<int16_t>(1930 + i % 80), static_cast<int16_t>(1 + i % 12),
                            static_cast<int16_t>(1 + i % 28),    static_cast<int16_t>(i % 24),
                            static_cast<int16_t>(i % 60),        0};
        record.sex = static_cast<int16_t>(i % 2);
        record.latitude = 40.0 + i % 15;
        record.longitude = -10.0 + i % 20;
        ComputeChart(record);
        charts.push_back(record);
    }
    return charts;
}

// Compare to file on 10,000 charts, every chart passing the sex and age filters: the charts
// read from the chart file, computed again and compared.
void BM_CompareToFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const fs::path dir =
        fs::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = (dir / "compare").string();
    {
        // The records go straight into the file in their encoded form, with no index beside them.
        std::ofstream out(base + ".40e", std::ios::binary | std::ios::trunc);
        for (const ChartRecord& record : GeneratedCharts(count)) {
            const ChartRecordBytes bytes = EncodeChartRecord(record);
            out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
    }
    Options options;
    SetDefaults(options, dir.string());
    const AspectSettings settings = AspectSettingsOf(options);
    const ChartRecord chart = Natal();
    CompareFileInput filters;
    // Both sexes and ages 0 to 999 let every chart pass the filters, so each one is compared.
    filters.sex = SexSelection::Both;
    filters.ageMinimum = 0;
    filters.ageMaximum = 999;
    // A fixed today keeps the ages, and so the work, the same on every run.
    const DateTimeBlock today{2026, 3, 2, 12, 0, 0};
    ChartFile file(base, 0);
    std::size_t matches = 0;
    for (auto _ : state) {
        std::vector<ChartRecord> charts;
        charts.reserve(static_cast<std::size_t>(file.Count()));
        // Reading the charts back is part of the timed work, as it is for a real comparison to
        // file.
        for (int i = 0; i < file.Count(); ++i) charts.push_back(file.ReadChart(i));
        matches = CompareToCharts(chart, charts, filters, today, settings).size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
    // Removes the folder along with the chart file and any index written into it.
    fs::remove_all(dir);
}
BENCHMARK(BM_CompareToFile)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
