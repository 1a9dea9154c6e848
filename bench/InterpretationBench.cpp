#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BenchCharts.h"
#include "engine/ChartEngine.h"
#include "reports/InterpretationBuilder.h"
#include "reports/LineSink.h"
#include "settings/Options.h"

namespace velmora {
namespace {

// A full interpretation of one chart with the shipped English analysis file, under the
// default options: opening the files (the index is already built), every section, closing.
// The file is copied into a folder of its own so that its index is not written into data/.
void BM_ComposeInterpretation(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    fs::copy_file(fs::path(VELMORA_DATA_DIR) / "analyse.ENG", dir / "analyse.ENG");

    Options options;
    SetDefaults(options, dir.string());
    SetFieldText(options.analysisFiles[0], (dir / "analyse").string());

    ChartRecord record = SeattleBirth();
    record.sex = 1;
    ComputeChart(record);

    {
        LineList warmUp;  // builds the index once
        ComposeInterpretation(warmUp, record, options);
        state.counters["lines"] = static_cast<double>(warmUp.lines().size());
    }
    for (auto _ : state) {
        LineList lines;
        ComposeInterpretation(lines, record, options);
        benchmark::DoNotOptimize(lines);
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
BENCHMARK(BM_ComposeInterpretation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
