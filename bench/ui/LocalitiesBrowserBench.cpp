// The localities browser on the shipped table of some 32,000 localities: opening it on the
// first records, taking the thumb to the end, to the last record, and dragging it through
// the table. Each step reads one window of 51 records and their countries and has to feel
// instant (opening well under half a second, a scroll step well under 200 ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "places/CityTable.h"
#include "places/ui/LocalitiesBrowser.h"

namespace velmora {
namespace {

// A copy of the shipped tables, so that the shipped files are never written.
struct ShippedLocalities {
    ShippedLocalities() {
        for (const char* name : {kCityFileName, kCountryFileName}) {
            QFile::copy(QString::fromLatin1(VELMORA_DATA_DIR "/") + name,
                        QString::fromStdString(dataDir() + name));
        }
        table = std::make_unique<CityTable>(dataDir());
    }
    std::string dataDir() const { return dir.path().toStdString() + "/"; }
    // The figures mean nothing on a table cut short.
    bool complete() const { return table->RecordCount() >= 30000; }

    QTemporaryDir dir;
    std::unique_ptr<CityTable> table;
};

// A browser on the first record, on the screen.
struct OpenBrowser {
    explicit OpenBrowser(ShippedLocalities& shipped)
        : browser(*shipped.table, index, shipped.dataDir()) {
        browser.show();
        QCoreApplication::processEvents();
    }
    QScrollBar& thumb() { return *browser.findChild<QScrollBar*>(QStringLiteral("105")); }
    void MoveTo(int32_t record) {
        thumb().setValue(record);
        QCoreApplication::processEvents();
    }

    int32_t index{0};
    LocalitiesBrowser browser;
};

void BM_LocalitiesBrowserOpen(benchmark::State& state) {
    ShippedLocalities shipped;
    if (!shipped.complete()) return state.SkipWithError("the shipped localities are missing");
    for (auto _ : state) {
        auto browser = std::make_unique<OpenBrowser>(shipped);
        state.PauseTiming();
        browser.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = shipped.table->RecordCount();
}
BENCHMARK(BM_LocalitiesBrowserOpen)->Unit(benchmark::kMillisecond);

void BM_LocalitiesBrowserThumbToEnd(benchmark::State& state) {
    ShippedLocalities shipped;
    if (!shipped.complete()) return state.SkipWithError("the shipped localities are missing");
    OpenBrowser open(shipped);
    for (auto _ : state) {
        state.PauseTiming();
        open.MoveTo(0);
        state.ResumeTiming();
        open.thumb().triggerAction(QAbstractSlider::SliderToMaximum);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_LocalitiesBrowserThumbToEnd)->Unit(benchmark::kMillisecond);

// From the end, where the list is empty, to the last record.
void BM_LocalitiesBrowserToLastRecord(benchmark::State& state) {
    ShippedLocalities shipped;
    if (!shipped.complete()) return state.SkipWithError("the shipped localities are missing");
    OpenBrowser open(shipped);
    const int32_t count = shipped.table->RecordCount();
    for (auto _ : state) {
        state.PauseTiming();
        open.MoveTo(count);
        state.ResumeTiming();
        open.MoveTo(count - 1);
    }
}
BENCHMARK(BM_LocalitiesBrowserToLastRecord)->Unit(benchmark::kMillisecond);

// Dragging the thumb from the top to the bottom: each step moves it 400 records on and
// refills the window.
void BM_LocalitiesBrowserDragStep(benchmark::State& state) {
    ShippedLocalities shipped;
    if (!shipped.complete()) return state.SkipWithError("the shipped localities are missing");
    OpenBrowser open(shipped);
    const int32_t count = shipped.table->RecordCount();
    int32_t position = 100;
    for (auto _ : state) {
        open.MoveTo(position);
        position += 400;
        if (position > count) {
            state.PauseTiming();
            open.MoveTo(0);
            position = 100;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LocalitiesBrowserDragStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
