#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include "../places/DbfFixture.h"
#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "app/ChildWindowSizes.h"
#include "app/HelpViewer.h"
#include "engine/text/ui/ScreenFit.h"
#include "graphics/ui/GraphicWindow.h"
#include "places/CityTable.h"
#include "places/ui/LocalitiesBrowser.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

class ChildWindowTest : public AppFixture {
protected:
    ChartTextWindow* OpenChart() { return NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05"); }
    static QMdiSubWindow* SubOf(QWidget* child) {
        return qobject_cast<QMdiSubWindow*>(child->parentWidget());
    }
    QSize Area() const { return window_->mdiArea()->viewport()->size(); }
    // The visible menu bar entries with that text (the "&?" one lives in a corner bar while no
    // child is maximised).
    int VisibleMenus(const QString& title) const {
        int count = 0;
        for (QAction* action : window_->menuBar()->actions())
            count += action->text() == title && action->isVisible();
        if (auto* corner =
                qobject_cast<QMenuBar*>(window_->menuBar()->cornerWidget(Qt::TopRightCorner))) {
            for (QAction* action : corner->actions())
                count += action->text() == title && action->isVisible() && corner->isVisible();
        }
        return count;
    }
};

// Sizes are checked in logical pixels, so the same test holds at scale factors 1 and 2; the
// test below runs it again at 2.
TEST_F(ChildWindowTest, NewWindowsAreSizedForTheirContentWithinTheFrame) {
    StartWindow();
    ChartTextWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    QMdiSubWindow* sub = SubOf(chart);
    const QSize area = Area();
    // Never larger than the frame; as wide as the longest line (or the frame) and about 30
    // lines high (or the frame's height).
    EXPECT_LE(sub->width(), area.width());
    EXPECT_LE(sub->height(), area.height());
    const QSize content = chart->ContentSize(kChartWindowLines);
    if (sub->width() < area.width()) {
        EXPECT_GE(chart->viewport()->width(), content.width());
    }
    if (sub->height() < area.height()) {
        EXPECT_GE(chart->LinesPerPage(), kChartWindowLines);
    }
    EXPECT_GT(sub->width(), 300);  // no longer the tiny default

    window_->Dispatch(cmd::kDaisyWheel);
    QMdiSubWindow* wheel = window_->mdiArea()->activeSubWindow();
    ASSERT_NE(wheel, sub);
    // The picture is square, two thirds of the frame's height.
    EXPECT_EQ(wheel->widget()->width(), wheel->widget()->height());
    EXPECT_EQ(wheel->widget()->height(), area.height() * 2 / 3);

    // Cascade moves the windows and keeps their sizes.
    const QSize chartSize = sub->size();
    const QSize wheelSize = wheel->size();
    window_->Dispatch(cmd::kCascade);
    EXPECT_EQ(sub->size(), chartSize);
    EXPECT_EQ(wheel->size(), wheelSize);
    EXPECT_NE(sub->pos(), wheel->pos());
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(wheel->geometry()));
}

TEST_F(ChildWindowTest, DialogsFitTheScreen) {
    StartWindow();
    const QRect screen = AvailableScreenArea(window_.get());
    ModalScript script({{"NEWCHART", [&](QWidget* dialog) {
                             EXPECT_LE(dialog->frameGeometry().width(), screen.width());
                             EXPECT_LE(dialog->frameGeometry().height(), screen.height());
                             ClickLater(Control<QPushButton>(dialog, "2"));
                         }}});
    PressKey(Qt::Key_F4);
    EXPECT_TRUE(script.done());
}

TEST_F(ChildWindowTest, AMaximisedChildKeepsTheHelpMenuF1AndItsKeys) {
    StartWindow();
    ChartTextWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    ChartTextWindow* second = OpenChart();
    ASSERT_NE(second, nullptr);
    chart->setWindowTitle(QStringLiteral("first"));
    window_->mdiArea()->setActiveSubWindow(SubOf(chart));
    EXPECT_EQ(VisibleMenus(QStringLiteral("&?")), 1);
    SubOf(chart)->showMaximized();
    QTest::qWait(10);
    EXPECT_EQ(VisibleMenus(QStringLiteral("&?")), 1);

    // F1 gives the chart window's help page.
    HelpViewer::Quit();
    PressKey(Qt::Key_F1);
    ASSERT_NE(HelpViewer::Current(), nullptr);
    EXPECT_EQ(HelpViewer::Current()->page().fileName(), QStringLiteral("401.html"));
    HelpViewer::Quit();

    // Ctrl+Tab goes to the other window, Ctrl+Shift+Tab back.
    PressKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window_->activeChartWindow(), second);
    PressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window_->activeChartWindow(), chart);

    // Ctrl+F4 closes the active window, asking first about its unsaved chart: Cancel keeps
    // it, No closes it.
    for (int answer : {int(QMessageBox::Cancel), int(QMessageBox::No)}) {
        QString question;
        ModalScript script({{"SaveQuery", [&](QWidget* box) {
                                 question = BoxText(box);
                                 ClickBoxButton(box, answer);
                             }}});
        PressKey(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(question, QStringLiteral("Save ?"));
    }
    QTest::qWait(10);
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_EQ(window_->activeChartWindow(), second);
    // With no maximised child the menu is back in its corner alone.
    SubOf(second)->showNormal();
    QTest::qWait(10);
    EXPECT_EQ(VisibleMenus(QStringLiteral("&?")), 1);
}

TEST_F(ChildWindowTest, TheEmptyFrameShowsAQuietHintUntilTheFirstWindow) {
    StartWindow();
    auto* hint = window_->findChild<QLabel*>(QStringLiteral("StartHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(QStringLiteral("F4")));
    const QString chartFile = QDir(dir_.path()).filePath(QStringLiteral("CHART.40e"));
    EXPECT_TRUE(hint->text().contains(QDir::cleanPath(chartFile))) << hint->text().toStdString();
    // The status bar names the chart file in use too.
    auto* inUse = window_->findChild<QLabel*>(QStringLiteral("ChartFileInUse"));
    ASSERT_NE(inUse, nullptr);
    EXPECT_TRUE(inUse->text().endsWith(QDir::cleanPath(chartFile)));
    ASSERT_NE(OpenChart(), nullptr);
    QTest::qWait(10);
    EXPECT_EQ(window_->findChild<QLabel*>(QStringLiteral("StartHint")), nullptr);
}

TEST_F(ChildWindowTest, TheMainWindowReopensWhereItWasLeft) {
    StartWindow();
    window_->showNormal();
    window_->setGeometry(40, 50, 700, 500);
    QTest::qWait(10);
    const QRect left = window_->geometry();
    window_->close();
    window_.reset();
    MainWindow again;
    again.ShowAtRememberedPlace();
    EXPECT_EQ(again.geometry().size(), left.size());
    EXPECT_TRUE(QFile::exists(QDir(dir_.path()).filePath(QStringLiteral("window.ini"))));
}

// The checks above once more at a scale factor of 2, in a run of this program on a
// 1920 x 1080 screen (960 x 540 logical pixels).
TEST(ChildWindowScale, SizesHoldAtScaleFactor2) {
    if (qEnvironmentVariableIsSet("VELMORA_SCALED_RUN")) GTEST_SKIP() << "already scaled";
    QTemporaryFile screens;
    ASSERT_TRUE(screens.open());
    screens.write(R"({"screens":[{"name":"wide","x":0,"y":0,"width":1920,"height":1080,)"
                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    screens.flush();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + screens.fileName());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QStringLiteral("VELMORA_SCALED_RUN"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ChildWindowTest.NewWindows*:ChildWindowTest.Dialogs*:"
                              "LocalitiesBrowserFit.*")});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 3 tests"))) << output.toStdString();
}

// The browser on a table with the shipped field widths, whose lines are 86 characters long.
TEST(LocalitiesBrowserFit, TheBrowserAndItsButtonsStayOnTheScreen) {
    TempDir dir;
    const std::vector<FieldSpec> fields = {{"NAME", 29},    {"COUNTRY", 4},   {"AREA", 3},
                                           {"LATITUDE", 7}, {"LONGITUDE", 8}, {"POPULATION", 9}};
    std::vector<std::string> towns;
    for (const char* name : {"LONDON", "PARIS", "SYDNEY"}) {
        std::string text = name;
        text.resize(29, ' ');
        towns.push_back(text + "  44  0  51.30    0.10  7000000");
    }
    dir.Write("city.dbf", MakeDbf(fields, towns));
    dir.Write("countrye.dbf", MakeDbf({{"CODE", 4}, {"NAME", 20}}, {"  44United Kingdom"}));
    CityTable table(dir.dataDir());
    int32_t index = 0;
    LocalitiesBrowser browser(table, index, dir.dataDir());
    browser.show();
    QTest::qWait(10);
    const QRect screen = AvailableScreenArea(&browser);
    EXPECT_TRUE(screen.contains(browser.frameGeometry()))
        << screen.width() << "x" << screen.height();
    for (const char* id : {"1", "2", "102", "103", "104"}) {
        QWidget* button = Control<QPushButton>(&browser, id);
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(screen.contains(onScreen)) << id;
    }
}

}  // namespace
}  // namespace velmora::testing
