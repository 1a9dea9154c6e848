/*
 * Takes four screenshots of the graphs built from two charts: the bi-wheel, the side-by-side view,
 * the transit line graph and the previsions graph, each maximized in its child window. The
 * pictures come from the import command run on the root window of the X screen, writing into
 * VELMORA_SCREENSHOT_DIR, and the test skips when that variable is empty. After the skip check the
 * fixture's window is started and maximized to the screen's available area. The two graphs that
 * need a dialog are reached through ModalScripts, which fill and accept the dialog while Dispatch
 * waits.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "engine/ChartEngine.h"
#include "engine/text/FixedText.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

// Pictures of the second-chart graphs in their windows, taken from the X screen when
// VELMORA_SCREENSHOT_DIR names a folder (run under Xvfb with the xcb platform); skipped
// otherwise.
class SecondChartScreenshotTest : public AppFixture {
protected:
    bool Grab(const QString& name) {
        // The 400 ms wait lets maximizing and painting finish before the screen is read.
        QTest::qWait(400);
        const QString path = QDir(shots_).filePath(name);
        const int status = QProcess::execute(QStringLiteral("import"), {"-window", "root", path});
        // A screenshot counts only when the command exits with 0 and leaves a non-empty file.
        return status == 0 && QFileInfo(path).size() > 0;
    }
    // Shows the active child maximized in the frame.
    void Maximize() {
        // Does nothing when no child window is active.
        if (QMdiSubWindow* sub = window_->mdiArea()->activeSubWindow()) sub->showMaximized();
    }
    QString shots_;
};

ChartRecord Chart(DateTimeBlock time, const char* name, const char* first) {
    ChartRecord record;
    SetFieldText(record.name, name);
    SetFieldText(record.firstName, first);
    record.birthTime = time;
    record.timeShift = 7.0;
    record.longitude = 122.20;
    record.latitude = 47.37;
    ComputeChart(record);
    return record;
}

TEST_F(SecondChartScreenshotTest, TheGraphsOfTwoCharts) {
    shots_ = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    if (shots_.isEmpty()) GTEST_SKIP() << "VELMORA_SCREENSHOT_DIR not set";
    // The window is started here, after the skip check, rather than in SetUp, so a skipped run
    // never builds a window.
    StartWindow();
    window_->setGeometry(window_->screen()->availableGeometry());
    window_->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    const ChartRecord natal = Chart({1990, 6, 15, 14, 30, 0}, "Doe", "Jane");
    const ChartRecord transits = Chart({2026, 12, 13, 12, 0, 0}, "Transits", "Doe Jane");

    window_->OpenSecondChartWindow(natal, transits, {});
    window_->Dispatch(cmd::kDaisyWheel);
    Maximize();
    EXPECT_TRUE(Grab(QStringLiteral("biwheel.png")));

    // The side-by-side view takes a different second chart, a 1988 birth, so that its two wheels
    // differ in the picture.
    window_->OpenSecondChartWindow(natal, Chart({1988, 3, 2, 8, 15, 0}, "Roe", "John"), {});
    window_->Dispatch(cmd::kSideBySide);
    Maximize();
    EXPECT_TRUE(Grab(QStringLiteral("side-by-side.png")));

    // A plain chart window is made active first, because the transit line and previsions commands
    // start from a chart window.
    window_->OpenChartWindow(ChartWindowKind::Chart, natal, true);
    // Each ModalScript stays in scope to the end of the test, and only the newest one acts, so the
    // earlier script stops answering once the next one exists.
    ModalScript transitsLine({{"TRANSITSLINE", [](QWidget* dialog) {
                                   Control<QLineEdit>(dialog, "201")->setText("1/1/2026");
                                   Control<QLineEdit>(dialog, "203")->setText("18.25");
                                   ClickLater(Control<QPushButton>(dialog, "1"));
                               }}});
    window_->Dispatch(cmd::kTransitsLineGraph);
    ASSERT_TRUE(transitsLine.done());
    Maximize();
    EXPECT_TRUE(Grab(QStringLiteral("transits-line-graph.png")));

    window_->OpenChartWindow(ChartWindowKind::Chart, natal, true);
    ModalScript previsions(
        {{"PREVISIONS", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "1")); }}});
    window_->Dispatch(cmd::kPrevisions);
    ASSERT_TRUE(previsions.done());
    Maximize();
    EXPECT_TRUE(Grab(QStringLiteral("previsions.png")));
}

}  // namespace
}  // namespace velmora::testing
