/*
 * Builds what the benchmarks share: one birth, either left uncomputed or computed, default
 * options, and one GUI application for the whole process.
 */
#include "BenchCharts.h"

#include <QGuiApplication>

#include "engine/ChartEngine.h"

namespace velmora {

ChartRecord SeattleBirth(DateTimeBlock time) {
    ChartRecord record;
    record.birthTime = time;
    record.timeShift = 7.0;
    record.longitude = 122.20;
    record.latitude = 47.37;
    return record;
}

ChartRecord ComputedSeattleChart(DateTimeBlock time) {
    ChartRecord record = SeattleBirth(time);
    ComputeChart(record);
    return record;
}

Options BenchOptions() {
    Options options;
    SetDefaults(options, "/tmp");
    return options;
}

void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    // The platform is chosen when the application is constructed, so it has to be set first; a
    // platform already given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because the application keeps references to argc and argv and they must outlive it.
    static int argc = 1;
    static char name[] = "velmora-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace velmora
