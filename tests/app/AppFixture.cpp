/*
 * Test fixture that runs the main window in a temporary working directory with fake services: a
 * fixed clock, fixed country and time-shift answers, canned file-chooser results, and
 * FakeSections, which writes short marker lines in place of the real chart text. SetUp moves into
 * the temporary directory. StartWindow must then build and show the window before any key or
 * dialog helper runs. TearDown destroys the window before restoring the old directory. The key
 * helpers drive the real accelerators, and ModalScript answers the dialogs they open by the
 * dialog's name.
 */
#include "AppFixture.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "settings/Options.h"
#include "textwin/TextWindowModel.h"

namespace velmora::testing {

void FakeSections::Header(const ChartRecord& record, const Options&, TextWindowModel& window) {
    window.AppendLine("HEADER " + FieldText(record.name) + " " + FieldText(record.firstName));
    window.AppendLine("");
}

void FakeSections::ChartListing(const ChartRecord& record, const Options&,
                                TextWindowModel& window) {
    char line[64];
    // Prints calc.point[1] after a tab with four decimals; the 64-byte buffer holds it, and
    // snprintf truncates anything longer.
    std::snprintf(line, sizeof line, "Sun\t%.4f", record.calc.point[1]);
    window.AppendLine(line);
}

void FakeSections::Aspects(const ChartRecord&, const Options&, TextWindowModel& window) {
    window.AppendLine("ASPECTS");
}

void FakeSections::Interpretation(const ChartRecord&, const Options&, TextWindowModel& window) {
    window.AppendLine("ANALYSIS");
}

void FakeSections::FictivePoints(const ChartRecord&, const Options&, TextWindowModel& window) {
    window.AppendLine("FICTIVE");
}

void AppFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    previousDir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
}

void AppFixture::StartWindow() {
    AppServices services = DefaultServices();
    services.clock = [] {
        using namespace std::chrono;
        // A fixed local time of 14:30:12, so every chart made "now" is identical from run to run.
        return local_days{year{1990} / June / 15} + hours{14} + minutes{30} + seconds{12};
    };
    services.chartDialog.countryName = [](int code) {
        return code == 1 ? std::string("USA") : std::string();
    };
    // Reads autoShift_ and autoCertain_ at each call, so a test can change them between steps; an
    // uncertain answer carries the kEstimated reason.
    services.chartDialog.findTimeShift = [this](const ChartRecord&) {
        TimeShiftFinding finding;
        finding.shift = autoShift_;
        finding.certain = autoCertain_;
        if (!autoCertain_) finding.reason = TimeShiftReason::kEstimated;
        return finding;
    };
    // The present instant of the second charts: 14:30:12 local at the fake shift of -2.00.
    services.secondChart.now = [] {
        using namespace std::chrono;
        return sys_days{year{1990} / June / 15} + hours{16} + minutes{30} + seconds{12};
    };
    services.sections = std::make_shared<FakeSections>();
    // The choosers return the canned choice; the export ones also record the proposed name for
    // tests to check.
    services.chooseChartFile = [this](QWidget*, const QString&, const QString&) {
        return chartFileChoice_;
    };
    services.chooseExportFile = [this](QWidget*, const QString& proposed, const QString&) {
        proposedExport_ = proposed;
        return exportChoice_;
    };
    services.chooseOptionsOpen = [this](QWidget*, const QString&, const QString&) {
        return optionsChoice_;
    };
    // Save-as shares the open chooser, so both return optionsChoice_.
    services.chooseOptionsSaveAs = services.chooseOptionsOpen;
    // adjustServices_ runs after the defaults above and can replace them, but the graphic export
    // chooser is assigned after this call.
    if (adjustServices_) adjustServices_(services);
    services.chooseGraphicExportFile = [this](QWidget*, const QString& proposed, const QString&) {
        proposedGraphicExport_ = proposed;
        return graphicExportChoice_;
    };
    window_ = std::make_unique<MainWindow>(services);
    window_->resize(1000, 700);
    window_->show();
    window_->activateWindow();
    // On failure ASSERT_TRUE returns from this function, so Start is skipped.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    window_->Start();
}

void AppFixture::TearDown() {
    // The window is destroyed while the temporary directory is still current.
    window_.reset();
    QDir::setCurrent(previousDir_);
}

ChartTextWindow* AppFixture::NewChartByKeys(const QString& name, const QString& firstName,
                                            const QString& date, const QString& time,
                                            const QString& shift) {
    // Answers the dialog named NEWCHART: the names go in through TypeText, the date, time and
    // shift through setText, and OK is clicked through ClickLater.
    ModalScript script({{"NEWCHART", [&](QWidget* dialog) {
                             TypeText(Control<QLineEdit>(dialog, "101"), name);
                             TypeText(Control<QLineEdit>(dialog, "102"), firstName);
                             Control<QLineEdit>(dialog, "112")->setText(date);
                             Control<QLineEdit>(dialog, "113")->setText(time);
                             Control<QLineEdit>(dialog, "114")->setText(shift);
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }}});
    // F4 is the accelerator of File New in the command table.
    PressKey(Qt::Key_F4);
    // Checks that the script ran and reports any dialog it did not expect.
    EXPECT_TRUE(script.done());
    for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
    return window_->activeChartWindow();
}

std::vector<std::string> AppFixture::Lines(const ChartTextWindow* window) {
    std::vector<std::string> out;
    // A null line becomes an empty string, so the result has one entry per model line.
    for (const auto& line : window->model().lines()) out.push_back(line ? *line : std::string());
    return out;
}

int AppFixture::ChildCount() const {
    // Counts every MDI subwindow in the area's list.
    return static_cast<int>(window_->mdiArea()->subWindowList().size());
}

}  // namespace velmora::testing

namespace velmora::testing {

void AppFixture::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Reactivates the main window before each key so the click is sent to an active window.
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), key, modifiers);
}

}  // namespace velmora::testing
