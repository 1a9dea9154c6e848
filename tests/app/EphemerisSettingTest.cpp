// The ephemeris preferences: dialog, side file, restart, recompute of open windows.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QRadioButton>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "engine/ChartEngine.h"
#include "graphics/ui/WheelWindow.h"
#include "settings/SideSettings.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

using EphemerisSettingTest = AppFixture;

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray FileBytes(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Chart › Preferences with the dialog driven by `action`, which ends with OK or Cancel.
void RunPreferences(MainWindow& window, std::function<void(QWidget*)> action) {
    // The script is built before the command is dispatched, so its step is already waiting when
    // the modal dialog opens.
    ModalScript script({{"OPT_CHART", std::move(action)}});
    window.Dispatch(cmd::kChartPreferences);
    EXPECT_TRUE(script.done());
}

// The order matters: 512 and 205 stay disabled until 502 (precise) is checked, and a click on a
// disabled button does nothing.
void ChoosePreciseTrueKoch(QWidget* dialog) {
    Control<QRadioButton>(dialog, "502")->click();
    Control<QRadioButton>(dialog, "512")->click();
    Control<QRadioButton>(dialog, "205")->click();
    ClickLater(Control<QAbstractButton>(dialog, "1"));
}

TEST_F(EphemerisSettingTest, DialogSideFileAndRestartKeepTheChoiceAndTheOptionsFileAlone) {
    StartWindow();
    const QByteArray options = FileBytes(QStringLiteral("options.cfg"));
    // Asserting a real, non-empty options file here keeps the later byte comparisons from passing
    // on two empty reads.
    ASSERT_EQ(options.size(), 1469);
    EXPECT_FALSE(QFile::exists(QStringLiteral("preferences.cfg")));  // a new workspace: Classic
    EXPECT_EQ(window_->options().side.ephemeris.kind, EphemerisKind::kClassic);

    RunPreferences(*window_, [](QWidget* dialog) {
        EXPECT_TRUE(Control<QRadioButton>(dialog, "501")->isChecked());
        EXPECT_TRUE(Control<QRadioButton>(dialog, "511")->isChecked());
        // The further systems and the true node belong to the precise ephemeris.
        EXPECT_FALSE(Control<QRadioButton>(dialog, "205")->isEnabled());
        EXPECT_FALSE(Control<QRadioButton>(dialog, "512")->isEnabled());
        Control<QRadioButton>(dialog, "502")->click();
        EXPECT_TRUE(Control<QRadioButton>(dialog, "209")->isEnabled());
        ChoosePreciseTrueKoch(dialog);
    });
    // The three clicks map onto this choice: 502 gives kPrecise, 512 gives the true node, and 205
    // gives Koch.
    const EphemerisChoice chosen{EphemerisKind::kPrecise, NodeKind::kTrue, kKoch};
    EXPECT_EQ(window_->options().side.ephemeris, chosen);
    // Koch is stored only in the side settings, so the options' house number stays 0.
    EXPECT_EQ(window_->options().houseSystem, 0);  // the options keep one of their own four
    EXPECT_EQ(FileBytes(QStringLiteral("options.cfg")), options);
    // The side file also writes transitOrb = 1, which the dialog did not touch.
    EXPECT_EQ(FileBytes(QStringLiteral("preferences.cfg")),
              "ephemeris = precise\nnode = true\nhouses = koch\ntransitOrb = 1\n");

    // Dropping the window and starting a new one makes the choice come back from preferences.cfg
    // alone.
    window_.reset();
    StartWindow();
    EXPECT_EQ(window_->options().side.ephemeris, chosen);
    RunPreferences(*window_, [](QWidget* dialog) {
        EXPECT_TRUE(Control<QRadioButton>(dialog, "502")->isChecked());
        EXPECT_TRUE(Control<QRadioButton>(dialog, "512")->isChecked());
        EXPECT_TRUE(Control<QRadioButton>(dialog, "205")->isChecked());
        // Back to Classic: the options' own house system is checked again.
        Control<QRadioButton>(dialog, "501")->click();
        EXPECT_TRUE(Control<QRadioButton>(dialog, "201")->isChecked());
        ClickLater(Control<QAbstractButton>(dialog, "1"));
    });
    EXPECT_EQ(window_->options().side.ephemeris.kind, EphemerisKind::kClassic);
    // With Classic chosen, the side settings fall back to kRecordHouseSystem rather than storing a
    // system of their own.
    EXPECT_EQ(window_->options().side.ephemeris.houseSystem, kRecordHouseSystem);
    EXPECT_EQ(FileBytes(QStringLiteral("options.cfg")), options);
}

TEST_F(EphemerisSettingTest, ChangingTheEphemerisRecomputesOpenCharts) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "6/15/1990", "14:30", "7.00");
    ASSERT_NE(chart, nullptr);
    // The same record is computed again with the default choice; it must equal the window's
    // record, which sets the classic baseline.
    ChartRecord classic = chart->record();
    ComputeChart(classic);
    EXPECT_EQ(chart->record(), classic);
    PressKey(Qt::Key_F6);  // its wheel
    const QList<WheelWindow*> wheels = window_->findChildren<WheelWindow*>();
    ASSERT_EQ(wheels.size(), 1);
    EXPECT_EQ(wheels[0]->graph().Record(), classic);

    RunPreferences(*window_, ChoosePreciseTrueKoch);
    ChartRecord precise = chart->record();
    // The expected precise chart is computed on its own from the same birth data, for comparison
    // with what the window now holds.
    ComputeChart(precise, EphemerisChoice{EphemerisKind::kPrecise, NodeKind::kTrue, kKoch});
    EXPECT_EQ(chart->record(), precise);
    // If the Sun did not move, the equality checks below would not show that a recompute happened.
    EXPECT_NE(chart->record().calc.point[kSun], classic.calc.point[kSun]);
    // The window shows the new chart.
    char sun[64];
    // This is the text line the chart window is expected to show for the Sun: a tab, then four
    // decimals.
    std::snprintf(sun, sizeof sun, "Sun\t%.4f", precise.calc.point[kSun]);
    const std::vector<std::string> lines = Lines(chart);
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(sun)), lines.end());
    // The wheel opened before the change holds the recomputed record too, not only the text
    // window.
    EXPECT_EQ(wheels[0]->graph().Record(), precise);

    // A chart made now is computed with the precise ephemeris too.
    ChartTextWindow* next = NewChartByKeys("Jones", "Bob", "6/15/1990", "14:30", "7.00");
    ASSERT_NE(next, nullptr);
    // Same birth data and a different name, so only the calc part is compared.
    EXPECT_EQ(next->record().calc, precise.calc);
}

TEST_F(EphemerisSettingTest, ADamagedSideFileIsShownAndItsDefaultsUsed) {
    {
        QFile file(QStringLiteral("preferences.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file closes at the end of this block, before the window reads it.
        file.write("ephemeris = precise\nnode = crooked\n");
    }
    StartWindow();
    EXPECT_EQ(window_->options().side.ephemeris.kind, EphemerisKind::kPrecise);
    EXPECT_EQ(window_->options().side.ephemeris.node, NodeKind::kMean);
    auto* box = window_->findChild<QMessageBox*>(QStringLiteral("SideSettingsProblems"));
    ASSERT_NE(box, nullptr);
    // Each problem is reported with its file, line number, key, bad value and the value used
    // instead.
    EXPECT_EQ(box->text(), QStringLiteral("preferences.cfg line 2: node: 'crooked' is not mean or "
                                          "true; mean is used\n"));
    box->close();
}

}  // namespace
}  // namespace velmora::testing
