// Graph building and replay: a wheel built from a computed chart, its replay onto an
// 800 x 800 image, and one tick of the clock (compute, build, replay), which has to stay a
// small fraction of the clock's 200 ms timer period.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchCharts.h"
#include "graphics/ChartGraph.h"
#include "graphics/ClockGraph.h"
#include "graphics/RecordingCanvas.h"
#include "platform/GraphRenderer.h"
#include "settings/Options.h"

namespace velmora {
namespace {

void Replay(const ChartGraph& graph, const Options& options, QImage& image) {
    QPainter painter(&image);
    const GraphPicture picture{&graph.Items(), options.graphColors[0], options.graphColors[1],
                               GraphFit::kSquare};
    PaintGraph(painter, picture, image.size(), MappingFor(GraphFit::kSquare, image.size()));
}

void BM_WheelBuild(benchmark::State& state) {
    const Options options = BenchOptions();
    const ChartRecord record = ComputedSeattleChart();
    for (auto _ : state) {
        ChartGraph wheel(record, options);
        benchmark::DoNotOptimize(wheel.Items().Size());
    }
}
BENCHMARK(BM_WheelBuild);

void BM_WheelReplayRecording(benchmark::State& state) {
    const Options options = BenchOptions();
    const ChartGraph wheel(ComputedSeattleChart(), options);
    for (auto _ : state) {
        RecordingCanvas canvas;
        wheel.Draw(canvas, SquareMapping(800, 800), options);
        benchmark::DoNotOptimize(canvas.Lines().size());
    }
}
BENCHMARK(BM_WheelReplayRecording);

void BM_WheelReplay800(benchmark::State& state) {
    EnsureGuiApplication();
    const Options options = BenchOptions();
    const ChartGraph wheel(ComputedSeattleChart(), options);
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) Replay(wheel, options, image);
}
BENCHMARK(BM_WheelReplay800)->Unit(benchmark::kMicrosecond);

void BM_ClockTick800(benchmark::State& state) {
    EnsureGuiApplication();
    const Options options = BenchOptions();
    ClockGraph clock(ComputedSeattleChart(), 60, options);
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        clock.Build(options);  // computes the chart of the moment, builds, moves on
        Replay(clock, options, image);
    }
}
BENCHMARK(BM_ClockTick800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
