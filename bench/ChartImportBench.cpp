/*
 * Measures importing AAF text into an empty chart file. AafRecords builds the text once, outside
 * the timed loop. Each timed iteration then reads every record, computes it and appends it, and it
 * fails the run unless every record was added.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "charts/ChartFile.h"
#include "engine/text/FixedText.h"
#include "exchange/AafCodec.h"
#include "exchange/ChartImport.h"
#include "settings/Options.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// count AAF records with distinct names; every fourth gives no zone, so its shift is derived
// from the time tables as for "auto".
std::string AafRecords(int count) {
    std::string text;
    char line[160];
    for (int i = 0; i < count; ++i) {
        std::snprintf(
            line, sizeof line,
            "#A93:Name%d,First,%c,%d.%d.%d,%d:%02d,Place,D\n#B93:*,%dn%02d,%de%02d,%s,0\n", i,
            i % 2 ? 'm' : 'f', 1 + i % 28, 1 + i % 12, 1900 + i % 120, i % 24, i % 60, 40 + i % 15,
            i % 60, i % 30, (i * 7) % 60, i % 4 == 0 ? "*" : "1he00");
        text += line;
    }
    return text;
}

// Reading, computing and adding 10,000 charts to an empty chart file.
void BM_ImportAafRecords(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = AafRecords(count);
    const fs::path dir =
        fs::temp_directory_path() / ("velmora-bench-import-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = (dir / "CHART").string();
    Options options;
    SetDefaults(options, dir.string());
    // Points the data folder at the source tree's tables, which the records without a zone need.
    SetFieldText(options.dataDir, std::string(VELMORA_DATA_DIR) + "/");
    for (auto _ : state) {
        // The old chart file and index are removed outside the timing, so each iteration imports
        // into an empty file rather than appending to the last one.
        state.PauseTiming();
        fs::remove(base + ".40e");
        fs::remove(base + ".idx");
        state.ResumeTiming();
        ChartFile file(base, 0);
        const ImportSummary summary = ImportCharts(ReadAaf(text), options, file);
        if (summary.added != count) state.SkipWithError("not every record came in");
    }
    // Reports one item per imported record across all iterations.
    state.SetItemsProcessed(state.iterations() * count);
    fs::remove_all(dir);
}
BENCHMARK(BM_ImportAafRecords)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace velmora
