#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "charts/ChartFile.h"
#include "charts/ChartRecordCodec.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

fs::path BenchDir() {
    fs::path dir = fs::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

ChartRecord NumberedChart(int i) {
    ChartRecord record;
    const std::string name = "Name" + std::to_string((i * 7919) % 100000);
    std::copy(name.begin(), name.end(), record.name.begin());
    record.birthTime = {1990, 6, 15, 14, 30, 6};
    return record;
}

// Writes count records straight into a chart file, without an index.
std::string WriteRecords(int count) {
    const std::string base = (BenchDir() / ("charts" + std::to_string(count))).string();
    std::ofstream out(base + ".40e", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < count; ++i) {
        const ChartRecordBytes bytes = EncodeChartRecord(NumberedChart(i));
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return base;
}

// Appending charts one at a time: each append writes its record and the whole index.
void BM_AppendCharts(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string base = (BenchDir() / "append").string();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(base + ".40e");
        fs::remove(base + ".idx");
        state.ResumeTiming();
        ChartFile file(base, 0);
        for (int i = 0; i < count; ++i) {
            ChartRecord record = NumberedChart(i);
            file.AppendChart(record);
        }
    }
}
BENCHMARK(BM_AppendCharts)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Opening a chart file whose index is present and in step: the index is still checked against
// every record's key.
void BM_OpenWithIndex(benchmark::State& state) {
    const std::string base = WriteRecords(static_cast<int>(state.range(0)));
    { ChartFile build(base, 0); }  // writes the index
    for (auto _ : state) {
        ChartFile file(base, 0);
        benchmark::DoNotOptimize(file.Count());
    }
}
BENCHMARK(BM_OpenWithIndex)->Arg(kMaxCharts)->Unit(benchmark::kMillisecond);

// Opening a chart file without an index: every record is read and keyed.
void BM_OpenRebuildingIndex(benchmark::State& state) {
    const std::string base = WriteRecords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(base + ".idx");
        state.ResumeTiming();
        ChartFile file(base, 0);
        benchmark::DoNotOptimize(file.Count());
    }
}
BENCHMARK(BM_OpenRebuildingIndex)->Arg(kMaxCharts)->Unit(benchmark::kMillisecond);

// A chart file larger than the index can count is refused from its size, before any record is
// read, however large it is.
void BM_RefuseOversized(benchmark::State& state) {
    const std::string base = (BenchDir() / "oversized").string();
    std::ofstream(base + ".40e").close();
    fs::resize_file(base + ".40e", static_cast<uintmax_t>(state.range(0)) << 30);  // sparse
    for (auto _ : state) {
        try {
            ChartFile file(base, 0);
        } catch (const ChartFileTooLarge&) {
            continue;
        }
        state.SkipWithError("opened");
    }
    fs::remove(base + ".40e");
}
BENCHMARK(BM_RefuseOversized)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
