/*
 * Takes screenshots of the main window with a chart and an aspects window, the chart dialog, a
 * wheel window and the orbs dialog. The pictures are for people to look at; no values are checked.
 * Each picture is taken by running the import command on the root window of the X screen, writing
 * into the folder named by VELMORA_SCREENSHOT_DIR, and the test skips when that variable is empty.
 * The test saves day-first options, builds its own MainWindow and drives the new-chart dialog
 * through a ModalScript, which fills and accepts the modal dialog while Dispatch waits.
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
#include "charts/ui/ChartDialog.h"
#include "settings/OptionsFile.h"
#include "settings/ui/OrbsDialog.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

// Pictures of the program for looking at, taken from the X screen when VELMORA_SCREENSHOT_DIR
// names a folder (run under Xvfb with the xcb platform); skipped otherwise.
class ScreenshotTest : public AppFixture {
protected:
    bool Grab(const QString& name) {
        // Waits 400 ms with the event loop running so that layout and painting can finish before
        // the screen is read.
        QTest::qWait(400);
        const QString path = QDir(shots_).filePath(name);
        // QProcess::execute blocks until the command ends and returns its exit code, or a negative
        // value when the command cannot start or crashes.
        const int status = QProcess::execute(QStringLiteral("import"), {"-window", "root", path});
        // A picture counts only when the command exits with 0 and the file it wrote is not empty.
        return status == 0 && QFileInfo(path).size() > 0;
    }
    QString shots_;
};

TEST_F(ScreenshotTest, MainWindowWithChartAndAspectsAndTheNewChartDialog) {
    shots_ = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    if (shots_.isEmpty()) GTEST_SKIP() << "VELMORA_SCREENSHOT_DIR not set";
    Options options;
    SetDefaults(options, VELMORA_DATA_DIR);
    options.dateOrder = 1;
    // The options are written to the options file before MainWindow is constructed; this is the
    // only way the shown code gives the window these options.
    OptionsFile(options).Save();
    window_ = std::make_unique<MainWindow>();
    window_->setGeometry(window_->screen()->availableGeometry());
    window_->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->Start();

    // The script has to exist before Dispatch, which returns only after the NEWCHART dialog
    // closes. The script's timer fills the fields and clicks button 1 from inside the dialog's
    // loop.
    ModalScript script({{"NEWCHART", [](QWidget* dialog) {
                             QTest::keyClicks(Control<QLineEdit>(dialog, "101"), "Smith");
                             QTest::keyClicks(Control<QLineEdit>(dialog, "102"), "Ann");
                             Control<QLineEdit>(dialog, "112")->setText("25/12/1980");
                             Control<QLineEdit>(dialog, "113")->setText("9.05");
                             Control<QLineEdit>(dialog, "114")->setText("8.00");
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }}});
    window_->Dispatch(cmd::kNew);
    // Fails here when no modal window named NEWCHART appeared while the command ran.
    ASSERT_TRUE(script.done());
    window_->Dispatch(cmd::kNewAspectsWindow);
    window_->mdiArea()->tileSubWindows();
    EXPECT_TRUE(Grab(QStringLiteral("main-chart-aspects.png")));

    // The dialog as F4 shows it, here without its modal loop.
    ChartRecord record = window_->activeChartWindow()->record();
    // The dialog is built directly and shown without exec(), so the test keeps control and can
    // grab the screen while the dialog is up.
    ChartDialog dialog(record, kDayFirst, ChartDialogServices{}, window_.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(Grab(QStringLiteral("new-chart-dialog.png")));
    dialog.hide();

    // The wheel beside the chart, and the orbs dialog over them.
    window_->mdiArea()->setActiveSubWindow(window_->mdiArea()->subWindowList().first());
    window_->Dispatch(cmd::kDaisyWheel);
    // The wheel opens as a third child window, beside the chart and aspects windows.
    EXPECT_EQ(window_->mdiArea()->subWindowList().size(), 3);
    window_->mdiArea()->tileSubWindows();
    EXPECT_TRUE(Grab(QStringLiteral("main-wheel.png")));
    OrbsDialog orbs(window_->options(), window_.get());
    orbs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&orbs));
    EXPECT_TRUE(Grab(QStringLiteral("orbs-dialog.png")));
}

}  // namespace
}  // namespace velmora::testing
