/*
 * Checks the graphic commands that need a second chart. It tests which of them are enabled for
 * each kind of active window, which graph class each one opens, and what the transit line and
 * previsions dialogs hand to their graphs. Charts are computed directly with ComputeChart and
 * opened in the fixture's main window. The dialogs are answered through ModalScript while Dispatch
 * runs their modal loop. The active MDI child is read back as a SecondGraphWindow and its graph is
 * identified with dynamic_cast, so a wrong graph type shows up as a null pointer.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "engine/ChartEngine.h"
#include "engine/text/FixedText.h"
#include "graphics/BiWheelGraph.h"
#include "graphics/PrevisionsGraph.h"
#include "graphics/SideBySideGraph.h"
#include "graphics/TransitGraph.h"
#include "graphics/ui/SecondGraphWindow.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

// Only the time and name vary between calls; the place and the shift of 7.0 are the same for every
// chart in this file, and the record is computed before it is returned.
ChartRecord Computed(DateTimeBlock time, const char* name) {
    ChartRecord record;
    SetFieldText(record.name, name);
    record.birthTime = time;
    record.timeShift = 7.0;
    record.longitude = 122.2;
    record.latitude = 47.37;
    ComputeChart(record);
    return record;
}

class SecondChartGraphTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Every test starts with the main window already started, so it can open charts straight
        // away.
        StartWindow();
    }
    SecondGraphWindow* ActiveGraph() const {
        QMdiSubWindow* sub = window_->mdiArea()->activeSubWindow();
        // Gives null when no child is active or when the active child holds some other widget; the
        // tests turn this into an ASSERT failure.
        return sub ? qobject_cast<SecondGraphWindow*>(sub->widget()) : nullptr;
    }
    bool Enabled(int id) const { return window_->action(id)->isEnabled(); }
};

TEST_F(SecondChartGraphTest, GrayedStatesFollowTheWindowsThatCanFeedThem) {
    const ChartRecord natal = Computed({1990, 6, 15, 14, 30, 0}, "Natal");
    window_->OpenChartWindow(ChartWindowKind::Chart, natal, true);
    EXPECT_TRUE(Enabled(cmd::kTransitsLineGraph));
    EXPECT_TRUE(Enabled(cmd::kPrevisions));
    EXPECT_FALSE(Enabled(cmd::kSideBySide));  // one chart only
    // A window holding two charts is what makes the side-by-side graph possible.
    window_->OpenSecondChartWindow(natal, Computed({2026, 12, 13, 12, 0, 0}, "Transits"), {});
    EXPECT_TRUE(Enabled(cmd::kSideBySide));
    // With an aspects window as the active child, all three graph commands are grayed, even though
    // the chart window and the two-chart window are still open.
    window_->OpenChartWindow(ChartWindowKind::Aspects, natal, true);
    EXPECT_FALSE(Enabled(cmd::kTransitsLineGraph));
    EXPECT_FALSE(Enabled(cmd::kPrevisions));
    EXPECT_FALSE(Enabled(cmd::kSideBySide));
}

TEST_F(SecondChartGraphTest, WheelOfASecondChartIsTheBiWheelAndSideBySideShowsBoth) {
    const ChartRecord natal = Computed({1990, 6, 15, 14, 30, 0}, "Natal");
    const ChartRecord transit = Computed({2026, 12, 13, 12, 0, 0}, "Transits");
    window_->OpenSecondChartWindow(natal, transit, {});
    window_->Dispatch(cmd::kDaisyWheel);
    SecondGraphWindow* wheel = ActiveGraph();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->windowTitle(), "Two charts");
    // The address of the graph reference is cast, so a graph of another type gives null instead of
    // throwing.
    const auto* bi = dynamic_cast<const BiWheelGraph*>(&wheel->graph());
    ASSERT_NE(bi, nullptr);
    // Record() holds the first chart passed to OpenSecondChartWindow and Outer() holds the second.
    EXPECT_EQ(bi->Record(), natal);  // the natal chart inside
    EXPECT_EQ(bi->Outer(), transit);
    // The graphic window grays the graphs of two charts while it is active.
    EXPECT_FALSE(Enabled(cmd::kSideBySide));
    EXPECT_FALSE(Enabled(cmd::kTransitsLineGraph));

    // A fresh two-chart window is opened here because the wheel window, now active, grays
    // kSideBySide.
    window_->OpenSecondChartWindow(natal, transit, {});
    window_->Dispatch(cmd::kSideBySide);
    ASSERT_NE(ActiveGraph(), nullptr);
    EXPECT_EQ(ActiveGraph()->windowTitle(), "Side by side");
    EXPECT_NE(dynamic_cast<const SideBySideGraph*>(&ActiveGraph()->graph()), nullptr);
}

TEST_F(SecondChartGraphTest, TransitsLineDialogThenTheGraph) {
    window_->OpenChartWindow(ChartWindowKind::Chart, Computed({1990, 6, 15, 14, 30, 0}, "Natal"),
                             true);
    ModalScript script({{"TRANSITSLINE", [](QWidget* dialog) {
                             EXPECT_EQ(dialog->windowTitle(), "Transit line graph");
                             // The proposed start is the program's today, not the computer's.
                             EXPECT_EQ(Control<QLineEdit>(dialog, "201")->text(), " 6/15/1990");
                             // Only the Saturn button is chosen, so the rows checked below may
                             // name no other transiting body.
                             Control<QRadioButton>(dialog, "108")->setChecked(true);  // Saturn
                             Control<QLineEdit>(dialog, "201")->setText("1/1/2026");
                             // Field 203 is set to 18.25 and field 201 to the start of 2026; the
                             // span checked below is what the graph reports for these inputs.
                             Control<QLineEdit>(dialog, "203")->setText("18.25");
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }}});
    window_->Dispatch(cmd::kTransitsLineGraph);
    EXPECT_TRUE(script.done());
    ASSERT_NE(ActiveGraph(), nullptr);
    const auto* graph = dynamic_cast<const TransitGraph*>(&ActiveGraph()->graph());
    ASSERT_NE(graph, nullptr);
    // The span from the start of the range to its end is 365 days counted in minutes: 365 * 1440 =
    // 525600.
    EXPECT_EQ(graph->Data().toUtMinute - graph->Data().fromUtMinute, 365LL * 1440);
    ASSERT_FALSE(graph->Data().rows.empty());
    // Every row has to name Saturn as the transiting body.
    for (const TransitRow& row : graph->Data().rows) EXPECT_EQ(row.transiting, kSaturn);
    // The "Today" line stands at the program's present instant (15 June 1990, 16:30 UT).
    using namespace std::chrono;
    // sys_days counts from the Unix epoch, so this gives the minutes since 1 January 1970 UTC that
    // nowUtMinute must equal.
    const auto now = sys_days{year{1990} / June / 15} + hours{16} + minutes{30};
    EXPECT_EQ(graph->Data().nowUtMinute, duration_cast<minutes>(now.time_since_epoch()).count());
}

TEST_F(SecondChartGraphTest, PrevisionsDialogThenTheGraph) {
    window_->OpenChartWindow(ChartWindowKind::Chart, Computed({1990, 6, 15, 14, 30, 0}, "Natal"),
                             true);
    ModalScript script(
        {{"PREVISIONS", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "1")); }}});
    window_->Dispatch(cmd::kPrevisions);
    EXPECT_TRUE(script.done());
    ASSERT_NE(ActiveGraph(), nullptr);
    EXPECT_EQ(ActiveGraph()->windowTitle(), "Previsions");
    EXPECT_NE(dynamic_cast<const PrevisionsGraph*>(&ActiveGraph()->graph()), nullptr);
}

}  // namespace
}  // namespace velmora::testing
