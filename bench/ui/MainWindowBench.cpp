// The main window: start-up to a usable window (options read, chart file open, window on the
// screen), a chart window opened with its report and painted, and one repaint of a wheel
// window of 800 x 800. All three have to feel instant: start-up well under a second, a chart
// window under half a second, a wheel repaint inside one 200 ms frame of the clock with room
// to spare.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "BenchWorkspace.h"
#include "app/ChartTextWindow.h"
#include "app/MainWindow.h"
#include "engine/ChartEngine.h"
#include "engine/text/FixedText.h"
#include "graphics/ui/GraphicWindow.h"
#include "ui/CommandIds.h"

namespace velmora {
namespace {

// Seattle, 25 December 1980, 9:05.
ChartRecord SmithChart() {
    ChartRecord record;
    SetFieldText(record.name, "Smith");
    SetFieldText(record.locality, "SEATTLE");
    record.birthTime = DateTimeBlock{1980, 12, 25, 9, 5, 0};
    record.countryCode = 1;
    record.timeShift = 8.0;
    record.longitude = 122.2;
    record.latitude = 47.37;
    ComputeChart(record);
    return record;
}

std::unique_ptr<MainWindow> StartedWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->Start();
    return window;
}

void BM_MainWindowStartUp(benchmark::State& state) {
    BenchWorkspace workspace;
    if (!workspace.valid()) return state.SkipWithError("no workspace");
    for (auto _ : state) {
        std::unique_ptr<MainWindow> window = StartedWindow();
        if (!WaitExposed(*window)) return state.SkipWithError("main window never shown");
        state.PauseTiming();
        window.reset();
        DeleteClosedWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

void BM_ChartWindowOpenAndPaint(benchmark::State& state) {
    BenchWorkspace workspace;
    if (!workspace.valid()) return state.SkipWithError("no workspace");
    std::unique_ptr<MainWindow> window = StartedWindow();
    if (!WaitExposed(*window)) return state.SkipWithError("main window never shown");
    const ChartRecord record = SmithChart();
    for (auto _ : state) {
        window->OpenChartWindow(ChartWindowKind::Chart, record, true);
        ChartTextWindow* chart = window->activeChartWindow();
        if (chart == nullptr) return state.SkipWithError("no chart window");
        chart->viewport()->repaint();
        state.PauseTiming();
        // A report of a few lines would mean the window showed no chart at all.
        if (chart->model().lines().size() <= 10) return state.SkipWithError("no report shown");
        window->mdiArea()->closeAllSubWindows();
        DeleteClosedWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChartWindowOpenAndPaint)->Unit(benchmark::kMillisecond);

// Counts the paint events, so that a repaint that paints nothing cannot pass for fast.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int64_t paints{0};
};

// Resizes the frame around the window so that its client area gets that size.
void SetClientSize(QWidget& window, QSize size) {
    QWidget* sub = window.parentWidget();
    sub->resize(sub->size() + size - window.size());
    QCoreApplication::processEvents();
}

void BM_WheelWindowRepaint800(benchmark::State& state) {
    BenchWorkspace workspace;
    if (!workspace.valid()) return state.SkipWithError("no workspace");
    std::unique_ptr<MainWindow> window = StartedWindow();
    window->resize(1100, 1000);
    window->OpenChartWindow(ChartWindowKind::Chart, SmithChart(), true);
    window->Dispatch(cmd::kDaisyWheel);
    QMdiSubWindow* sub = window->mdiArea()->currentSubWindow();
    auto* wheel = sub == nullptr ? nullptr : qobject_cast<GraphicWindow*>(sub->widget());
    if (wheel == nullptr) return state.SkipWithError("no wheel window");
    SetClientSize(*wheel, QSize(800, 800));
    if (wheel->size() != QSize(800, 800) || !wheel->isVisible()) {
        return state.SkipWithError("the wheel window is not 800 x 800 on the screen");
    }
    PaintCounter counter;
    wheel->installEventFilter(&counter);
    for (auto _ : state) wheel->repaint();
    wheel->removeEventFilter(&counter);
    if (counter.paints != state.iterations()) state.SkipWithError("a repaint painted nothing");
}
BENCHMARK(BM_WheelWindowRepaint800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
