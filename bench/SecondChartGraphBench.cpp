// The second-chart graphs, each built from its data and painted onto an image as a window
// would paint it: the bi-wheel at 800 x 800 and a year's transit graph. Both have to stay
// well inside one frame (16 ms). The transit data of the year is computed once, outside.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchCharts.h"
#include "charts/CivilMinutes.h"
#include "graphics/BiWheelGraph.h"
#include "graphics/TransitGraph.h"
#include "platform/GraphRenderer.h"
#include "secondchart/ClassicPositions.h"
#include "secondchart/CrossAspects.h"
#include "secondchart/TimeGraphFeed.h"
#include "settings/Options.h"

namespace velmora {
namespace {

void Paint(const ChartGraph& graph, const Options& options, QImage& image) {
    QPainter painter(&image);
    const GraphPicture picture = PictureOf(graph, options);
    PaintGraph(painter, picture, image.size(), MappingFor(picture.fit, image.size()));
}

void BM_BiWheelBuildAndPaint800(benchmark::State& state) {
    EnsureGuiApplication();
    const Options options = BenchOptions();
    const ChartRecord natal = ComputedSeattleChart({1990, 6, 15, 14, 30, 0});
    const ChartRecord transit = ComputedSeattleChart({2026, 12, 13, 12, 0, 0});
    AspectList cross;
    for (const CrossAspect& a : FindCrossAspects(natal, transit, AspectSettingsOf(options)))
        cross.push_back(AspectEntry{a.first, a.second, a.kind, a.distance, a.strength});
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        BiWheelGraph graph(natal, transit, cross, options);
        Paint(graph, options, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BiWheelBuildAndPaint800)->Unit(benchmark::kMillisecond);

void BM_TransitGraphYearBuildAndPaint(benchmark::State& state) {
    EnsureGuiApplication();
    const Options options = BenchOptions();
    const ChartRecord natal = ComputedSeattleChart({1990, 6, 15, 14, 30, 0});
    TransitQuery query;
    query.fromUtMinute = LocalToUtMinute(MinutesOf(DateTimeBlock{2026, 1, 1, 0, 0, 0}), 7.0);
    query.toUtMinute = query.fromUtMinute + 365LL * 1440;
    query.transiting = {6, 7, 8, 9, 10};
    query.natal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 22};
    for (int k = 1; k <= kTransitKinds; ++k) query.kinds[k] = true;
    const TransitGraphData data = TransitGraphOf(ClassicPositions(natal), natal, query);
    state.counters["rows"] = static_cast<double>(data.rows.size());
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        TransitGraph graph(natal, data, options);
        Paint(graph, options, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TransitGraphYearBuildAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
