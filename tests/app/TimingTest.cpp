/*
 * Measures how long the main window takes to start and how long a chart window takes to open and
 * paint, over eleven runs, and checks the medians against fixed limits in milliseconds. A default
 * options file is saved first so that each start-up reads known settings. Each run builds a fresh
 * window, then computes one fixed chart record and opens it in that window.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "AppFixture.h"
#include "app/ChartTextWindow.h"
#include "engine/ChartEngine.h"
#include "settings/OptionsFile.h"

namespace velmora::testing {
namespace {

// The caller must pass a non-empty vector; with the eleven runs used here, index 5 of the sorted
// values is the exact middle.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

using TimingTest = AppFixture;

// Start-up to a usable main window (options read, chart file open, window on the screen) and
// opening a chart window with its report, painted; both must feel instant.
TEST_F(TimingTest, StartUpAndChartWindowAreInstant) {
    Options options;
    SetDefaults(options, VELMORA_DATA_DIR);
    // Saved before the loop so that timing covers only reading the options, not creating them.
    OptionsFile(options).Save();
    std::vector<double> startUp;
    std::vector<double> openWindow;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<MainWindow>();
        window->show();
        window->Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // nsecsElapsed divided by 1e6 gives milliseconds with a fractional part.
        startUp.push_back(timer.nsecsElapsed() / 1e6);

        ChartRecord record;
        SetFieldText(record.name, "Smith");
        SetFieldText(record.locality, "SEATTLE");
        record.birthTime = DateTimeBlock{1980, 12, 25, 9, 5, 0};
        record.countryCode = 1;
        record.timeShift = 8.0;
        record.longitude = 122.2;
        record.latitude = 47.37;
        ComputeChart(record);
        // Restarted after ComputeChart, so the chart figure counts only opening and painting the
        // window, not computing the chart.
        timer.restart();
        window->OpenChartWindow(ChartWindowKind::Chart, record, true);
        ChartTextWindow* chart = window->activeChartWindow();
        ASSERT_NE(chart, nullptr);
        // repaint paints at once rather than queueing, so the paint falls inside the timed span.
        chart->viewport()->repaint();
        openWindow.push_back(timer.nsecsElapsed() / 1e6);
        // Checked after the timer is read, so this check adds nothing to the measurement.
        ASSERT_GT(chart->model().lines().size(), 10u);
    }
    std::printf("start-up median %.1f ms, chart window median %.1f ms\n", Median(startUp),
                Median(openWindow));
    EXPECT_LT(Median(startUp), 1000.0);
    EXPECT_LT(Median(openWindow), 500.0);
}

}  // namespace
}  // namespace velmora::testing
