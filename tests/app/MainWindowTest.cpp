/*
 * Tests the main window end to end: its menus and accelerators, the chart file, the chart windows
 * that New, Load and the view commands make, and search, copy, export, delete and the options
 * commands. AppFixture gives each test the folder dir_ and StartWindow, and most tests make a
 * chart with NewChartByKeys, then dispatch commands by id or press keys. Modal dialogs and message
 * boxes are answered by ModalScript steps keyed by object name, and file choices come from fixture
 * members such as exportChoice_ and optionsChoice_. ShippedProgramTest at the end starts the
 * program on the shipped data folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "charts/ChartFile.h"
#include "engine/ChartEngine.h"
#include "settings/OptionsFile.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

// Every item of a menu as "text|id|shortcut", sub-menus as "text>" followed by their items
// indented.
void Describe(const QMenu* menu, const std::string& indent, std::vector<std::string>& out) {
    // Separators and the entries marked childWindow, which list open child windows, are left out
    // so only the fixed items are compared.
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || action->property("childWindow").toBool()) continue;
        // A sub-menu is written as its title with a closing >, then its items, indented two more
        // blanks per level.
        if (action->menu() != nullptr) {
            out.push_back(indent + action->text().toStdString() + ">");
            Describe(action->menu(), indent + "  ", out);
            continue;
        }
        // The text keeps its & marks and any tab-separated key name; the id is the action's
        // objectName and the shortcut its text, empty when there is none.
        out.push_back(indent + action->text().toStdString() + "|" +
                      action->objectName().toStdString() + "|" +
                      action->shortcut().toString().toStdString());
    }
}

// The titles of the menus a bar shows (a hidden one stands by for a maximised child window).
std::vector<std::string> MenuTitles(const QMenuBar* bar) {
    // A hidden action stays in the bar's list, so it is skipped to compare only the titles a user
    // sees.
    std::vector<std::string> titles;
    for (const QAction* action : bar->actions()) {
        if (action->isVisible()) titles.push_back(action->text().toStdString());
    }
    return titles;
}

using MainWindowTest = AppFixture;

TEST_F(MainWindowTest, BuildsTheWholeMenuFromTheCommandTable) {
    StartWindow();
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Velmora Windows 3.4"));
    EXPECT_EQ(MenuTitles(window_->menuBar()),
              (std::vector<std::string>{"&File", "&Edit", "&Chart", "Chart &2", "&Graphics",
                                        "&Options", "&Window"}));
    // The help menu sits in a second menu bar set as the top-right corner widget, not in the main
    // bar.
    auto* right = qobject_cast<QMenuBar*>(window_->menuBar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(MenuTitles(right), std::vector<std::string>{"&?"});

    std::vector<std::string> file;
    // The bar's actions come in title order, so index 0 is File, 5 Options and 6 Window.
    Describe(window_->menuBar()->actions()[0]->menu(), "", file);
    EXPECT_EQ(file, (std::vector<std::string>{"&New\tF4|101|F4",
                                              "&Load\tShift+F2|102|Shift+F2",
                                              "&Save\tF2|103|F2",
                                              "&Modify|104|",
                                              "&Delete|105|",
                                              "&Chart file|106|",
                                              "&Analysis files|107|",
                                              "Source files>",
                                              "  &Localities|1081|",
                                              "  &Import charts...|1082|",
                                              "Export>",
                                              "  &File|1091|",
                                              "  &Clipboard|1092|",
                                              "  C&harts...|1093|",
                                              "Page setup|110|",
                                              "&Print>",
                                              "  &Window|1111|",
                                              "  &Chart and aspects|1112|",
                                              "  &Analysis|1113|",
                                              "  &Graphic|1114|",
                                              "  &All|1115|",
                                              "Printer setup|112|",
                                              "&Quit\tAlt+F4|24340|Alt+F4"}));
    std::vector<std::string> options;
    Describe(window_->menuBar()->actions()[5]->menu(), "", options);
    EXPECT_EQ(options, (std::vector<std::string>{
                           "&Chart>", "  &Planets displayed|6011|", "  Planets &aspects|6012|",
                           "  &Orbs|6013|", "  P&references...|6014|", "&Font|602|", "&Graphics>",
                           "  &Colors|6031|", "  &Preferences...|6032|", "&Locality|604|",
                           "&Open|605|", "&Save|606|", "Save &as|607|", "&Reset|608|"}));
    std::vector<std::string> window;
    Describe(window_->menuBar()->actions()[6]->menu(), "", window);
    // Tile and Cascade have the keys their texts name.
    EXPECT_EQ(window, (std::vector<std::string>{"&Tile\tShift+F5|24336|Shift+F5",
                                                "&Cascade\tShift+F4|24337|Shift+F4",
                                                "&Organize icons|24335|", "Close &all|24338|"}));
    std::vector<std::string> help;
    Describe(right->actions()[0]->menu(), "", help);
    EXPECT_EQ(help, (std::vector<std::string>{"&Velmora Windows 3.4|901|", "&Help|902|F1"}));

    // The accelerators, the scroll and editing keys among them (they have no menu items).
    struct Key {
        int id;
        QKeySequence key;
    };
    // Each command id with the key it must carry; the scroll and editing ids are reached only
    // through these keys.
    const Key keys[] = {
        {24300, QKeySequence(Qt::Key_Up)},
        {24301, QKeySequence(Qt::Key_Down)},
        {24302, QKeySequence(Qt::Key_PageUp)},
        {24303, QKeySequence(Qt::Key_PageDown)},
        {24304, QKeySequence(Qt::Key_Home)},
        {24305, QKeySequence(Qt::Key_End)},
        {24320, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {24321, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {24322, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {24323, QKeySequence(Qt::Key_Delete)},
        {24324, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {24325, QKeySequence(Qt::ALT | Qt::Key_Backspace)},
        {902, QKeySequence(Qt::Key_F1)},
        {103, QKeySequence(Qt::Key_F2)},
        {24328, QKeySequence(Qt::Key_F3)},
        {101, QKeySequence(Qt::Key_F4)},
        {102, QKeySequence(Qt::SHIFT | Qt::Key_F2)},
        {403, QKeySequence(Qt::Key_F6)},
        {24326, QKeySequence(Qt::Key_F5)},
        {1405, QKeySequence(Qt::Key_F7)},
        {24340, QKeySequence(Qt::ALT | Qt::Key_F4)},
    };
    for (const Key& k : keys) {
        // ASSERT stops at a missing action before the next line calls through it.
        ASSERT_NE(window_->action(k.id), nullptr) << k.id;
        EXPECT_EQ(window_->action(k.id)->shortcut(), k.key) << k.id;
    }
}

TEST_F(MainWindowTest, FirstStartWritesTheDefaultsAndOpensTheChartFile) {
    StartWindow();
    // 1469 bytes is the size of the default options written on the first start; Save as later
    // writes the same size.
    EXPECT_EQ(QFile(QStringLiteral("options.cfg")).size(), 1469);
    EXPECT_TRUE(QFile::exists(QStringLiteral("CHART.40e")));
    // The chart file CHART.40e is created and opened without a question.
    EXPECT_TRUE(window_->hasChartFile());
    // With no chart window open only the main window's commands are enabled.
    EXPECT_TRUE(window_->action(cmd::kNew)->isEnabled());
    EXPECT_TRUE(window_->action(cmd::kLoad)->isEnabled());
    EXPECT_FALSE(window_->action(cmd::kSave)->isEnabled());
    EXPECT_FALSE(window_->action(cmd::kNext)->isEnabled());
    EXPECT_TRUE(window_->action(cmd::kPrinterSetup)->isEnabled());
    // The wheel needs a chart window; the mid-points have no function.
    for (int id : {cmd::kDaisyWheel, cmd::kMidPoints})
        EXPECT_FALSE(window_->action(id)->isEnabled()) << id;
    // The clock and the line graph also run from the main window, on the current moment.
    EXPECT_TRUE(window_->action(cmd::kClock)->isEnabled());
    EXPECT_TRUE(window_->action(cmd::kLineGraph)->isEnabled());
}

TEST_F(MainWindowTest, NewChartFromF4ShowsItsListing) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Smith Ann"));
    EXPECT_EQ(chart->kind(), ChartWindowKind::Chart);
    EXPECT_FALSE(chart->saved());
    const ChartRecord& record = chart->record();
    EXPECT_EQ(record.birthTime.year, 1980);
    EXPECT_EQ(record.birthTime.month, 12);
    EXPECT_EQ(record.birthTime.day, 25);
    EXPECT_EQ(record.birthTime.hour, 9);
    EXPECT_EQ(record.birthTime.minute, 5);
    EXPECT_DOUBLE_EQ(record.timeShift, -2.0);          // from "auto"
    EXPECT_EQ(FieldText(record.locality), "SEATTLE");  // the default locality
    EXPECT_EQ(record.countryCode, 1);

    // The window shows the computed chart of that record.
    ChartRecord expected = record;
    // The calculation is cleared and redone on a copy, so equality shows the window holds the
    // computed chart.
    expected.calc = ChartCalc{};
    ComputeChart(expected);
    EXPECT_EQ(record.calc, expected.calc);
    char sun[64];
    // point[1] is the value the listing prints for the Sun, with four decimals.
    std::snprintf(sun, sizeof sun, "Sun\t%.4f", expected.calc.point[1]);
    EXPECT_EQ(Lines(chart), (std::vector<std::string>{"HEADER Smith Ann", "", sun}));

    // F4 with a chart window active is still the main window's New.
    ChartTextWindow* second = NewChartByKeys("Jones", "Bob", "1/2/2001", "0.00", "1.00");
    ASSERT_NE(second, nullptr);
    // Both chart windows stay open side by side.
    EXPECT_EQ(ChildCount(), 2);
    EXPECT_DOUBLE_EQ(second->record().timeShift, 1.0);
}

TEST_F(MainWindowTest, AChartWithoutNameIsNamedAfterItsDateAndTime) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("", "", "3/5/2001", "14:07");
    ASSERT_NE(chart, nullptr);
    // Day, month and minute are padded to two places with blanks, 3/5 giving ' 3/ 5' and 14:07
    // giving '14: 7'; the date fills the name, the time the first name, joined by a blank in the
    // title.
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" 3/ 5/2001 14: 7"));
    EXPECT_EQ(FieldText(chart->record().name), " 3/ 5/2001");
    EXPECT_EQ(FieldText(chart->record().firstName), "14: 7");
}

TEST_F(MainWindowTest, SaveThenLoadOpensTheSameChart) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    // F2 saves the chart into the open chart file, which then holds one entry.
    PressKey(Qt::Key_F2);
    EXPECT_TRUE(chart->saved());
    EXPECT_EQ(window_->chartFile().Count(), 1);

    // OK takes the entry the chooser shows selected, the only one here.
    ModalScript script({{"CHOOSECHART", [](QWidget* chooser) {
                             ClickLater(Control<QPushButton>(chooser, "1"));
                         }}});
    PressKey(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(ChildCount(), 2);
    ChartTextWindow* loaded = window_->activeChartWindow();
    // Load opens a second window instead of activating the saved one.
    ASSERT_NE(loaded, chart);
    EXPECT_EQ(loaded->record(), chart->record());
    EXPECT_EQ(loaded->windowTitle(), QStringLiteral("Smith Ann"));
    EXPECT_TRUE(loaded->saved());
    EXPECT_EQ(Lines(loaded), Lines(chart));
}

TEST_F(MainWindowTest, LoadOpensTheKindOfWindowTheChartWasSavedFrom) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    struct Case {
        int command;
        ChartWindowKind opens;
        const char* title;
    };
    const Case cases[] = {
        {cmd::kNewAspectsWindow, ChartWindowKind::Aspects, "Aspects of Smith Ann"},
        {cmd::kNewAnalysisWindow, ChartWindowKind::Analysis, "Analysis of Smith Ann"},
        {cmd::kNewFictiveWindow, ChartWindowKind::Chart, "Smith Ann"},
    };
    for (const Case& c : cases) {
        // The chart window is made active again before each command, so each view is made from the
        // chart and not from the previous view.
        window_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(chart->parentWidget()));
        window_->Dispatch(c.command);
        ChartTextWindow* view = window_->activeChartWindow();
        ASSERT_NE(view, chart);
        // Saving from the view records its kind; only chart windows save, so store the copy
        // through the chart file as the view's Save would.
        ChartRecord stored = view->record();
        window_->chartFile().AppendChart(stored);
        ModalScript script({{"CHOOSECHART", [&](QWidget* chooser) {
                                 auto* list = chooser->findChild<QListWidget*>("101");
                                 // Every entry has the same key text; record numbers order them.
                                 list->setCurrentRow(window_->chartFile().Count() - 1);
                                 ClickLater(Control<QPushButton>(chooser, "1"));
                             }}});
        // Each stored copy comes back in the kind of window it was saved from; the fictive
        // window's copy opens as a plain chart window.
        window_->Dispatch(cmd::kLoad);
        ASSERT_TRUE(script.done());
        ChartTextWindow* loaded = window_->activeChartWindow();
        EXPECT_EQ(loaded->kind(), c.opens) << c.title;
        EXPECT_EQ(loaded->windowTitle(), QString::fromLatin1(c.title));
    }
}

TEST_F(MainWindowTest, AnalysisWindowGraysSaveAndModifyAndAChartWindowEnablesThem) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    // Commands that are enabled only while a chart window is the active one.
    const int chartOnly[] = {cmd::kSave, cmd::kModify, cmd::kShowChart, cmd::kShowAnalysis,
                             cmd::kNewAspectsWindow};
    for (int id : chartOnly) EXPECT_TRUE(window_->action(id)->isEnabled()) << id;

    window_->Dispatch(cmd::kNewAnalysisWindow);
    ChartTextWindow* analysis = window_->activeChartWindow();
    ASSERT_NE(analysis, chart);
    EXPECT_EQ(analysis->windowTitle(), QStringLiteral("Analysis of Smith Ann"));
    EXPECT_EQ(Lines(analysis), (std::vector<std::string>{"HEADER Smith Ann", "", "ANALYSIS"}));
    // With the analysis window active all five are grayed, while export and Next stay enabled.
    for (int id : chartOnly) EXPECT_FALSE(window_->action(id)->isEnabled()) << id;
    EXPECT_TRUE(window_->action(cmd::kExportFile)->isEnabled());
    EXPECT_TRUE(window_->action(cmd::kNext)->isEnabled());
    // A grayed item's key does nothing: F2 in the analysis window stores nothing.
    PressKey(Qt::Key_F2);
    EXPECT_EQ(window_->chartFile().Count(), 0);

    // Activating the chart window again enables them.
    window_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(chart->parentWidget()));
    for (int id : chartOnly) EXPECT_TRUE(window_->action(id)->isEnabled()) << id;
}

TEST_F(MainWindowTest, NewWindowsHaveTheirOwnCopyOfTheChart) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    window_->Dispatch(cmd::kNewAspectsWindow);
    ChartTextWindow* aspects = window_->activeChartWindow();
    EXPECT_EQ(aspects->windowTitle(), QStringLiteral("Aspects of Smith Ann"));
    // The aspects window has help context 402 and records kind 2 in its own record, while the
    // chart's record keeps 0.
    EXPECT_EQ(aspects->helpContext(), 402);
    EXPECT_EQ(aspects->record().windowKind, 2);
    EXPECT_EQ(chart->record().windowKind, 0);

    // Appending sections in one window leaves the other as it was; so does closing it.
    window_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(chart->parentWidget()));
    // F7 and ShowFictive append sections to the chart's own text only; its last two lines become
    // ANALYSIS and FICTIVE.
    PressKey(Qt::Key_F7);
    window_->Dispatch(cmd::kShowFictive);
    EXPECT_EQ(Lines(chart).back(), "FICTIVE");
    EXPECT_EQ(Lines(chart)[Lines(chart).size() - 2], "ANALYSIS");
    EXPECT_EQ(Lines(aspects), (std::vector<std::string>{"HEADER Smith Ann", "", "ASPECTS"}));
    const std::vector<std::string> aspectLines = Lines(aspects);
    // The chart is unsaved, so closing it asks; No closes it without storing.
    ModalScript script({{"SaveQuery", [](QWidget* box) { ClickBoxButton(box, QMessageBox::No); }}});
    chart->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(ChildCount(), 1);
    // The remaining aspects window still shows exactly the three lines it had.
    EXPECT_EQ(Lines(window_->activeChartWindow()), aspectLines);
}

TEST_F(MainWindowTest, ModifyThenCloseAsksSave) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    PressKey(Qt::Key_F2);
    ASSERT_TRUE(chart->saved());

    // Modify, even when the dialog is cancelled, rebuilds the text and marks the chart changed.
    chart->model().AppendLine("extra");
    {
        ModalScript script(
            {{"NEWCHART", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "2")); }}});
        window_->Dispatch(cmd::kModify);
        EXPECT_TRUE(script.done());
    }
    EXPECT_FALSE(chart->saved());
    // The appended line is gone, so the rebuilt text is back to three lines.
    EXPECT_EQ(Lines(chart).size(), 3u);

    // Closing asks "Save ?" under the window title; Cancel keeps the window.
    QString caption;
    {
        ModalScript script({{"SaveQuery", [&](QWidget* box) {
                                 caption = box->windowTitle();
                                 EXPECT_EQ(BoxText(box), QStringLiteral("Save ?"));
                                 ClickBoxButton(box, QMessageBox::Cancel);
                             }}});
        chart->parentWidget()->close();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(caption, QStringLiteral("Smith Ann"));
    ASSERT_EQ(ChildCount(), 1);

    // Modify with a new name, then Yes saves it before closing.
    {
        ModalScript script(
            {{"NEWCHART",
              [](QWidget* dialog) {
                  auto* name = Control<QLineEdit>(dialog, "101");
                  name->setText(QStringLiteral("Smythe"));
                  // Field 114 is the time shift; 3.00 replaces the earlier value.
                  Control<QLineEdit>(dialog, "114")->setText("3.00");
                  ClickLater(Control<QPushButton>(dialog, "1"));
              }},
             {"SaveQuery", [](QWidget* box) { ClickBoxButton(box, QMessageBox::Yes); }},
             // The chart is in the file already: the changed one is added beside it.
             {"SaveReplace", [](QWidget* box) {
                  // AddNew keeps the stored chart and appends the changed one, so the file ends
                  // with two entries.
                  ClickLater(box->findChild<QPushButton*>(QStringLiteral("AddNew")));
              }}});
        window_->Dispatch(cmd::kModify);
        EXPECT_EQ(Lines(chart)[0], "HEADER Smythe Ann");
        EXPECT_DOUBLE_EQ(chart->record().timeShift, 3.0);
        chart->parentWidget()->close();
        QApplication::processEvents();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(ChildCount(), 0);
    ASSERT_EQ(window_->chartFile().Count(), 2);
    // The added chart is entry 1, after the original at 0.
    EXPECT_EQ(FieldText(window_->chartFile().ReadChart(1).name), "Smythe");
}

TEST_F(MainWindowTest, WindowMenuListsTheChildrenAndCloseAllKeepsAWindowThatRefuses) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    window_->Dispatch(cmd::kNewAspectsWindow);
    QMenu* windowMenu = window_->menuBar()->actions()[6]->menu();
    // The Window menu adds its child-window entries when about to show, so the signal is emitted
    // by hand.
    emit windowMenu->aboutToShow();
    std::vector<std::string> listed;
    for (const QAction* action : windowMenu->actions())
        if (action->property("childWindow").toBool())
            listed.push_back(action->text().toStdString());
    // The entries are numbered with an & mark, in the order the windows were made.
    EXPECT_EQ(listed, (std::vector<std::string>{"&1 Smith Ann", "&2 Aspects of Smith Ann"}));

    // The new chart is unsaved: its window asks, and Cancel keeps it open.
    ModalScript script(
        {{"SaveQuery", [](QWidget* box) { ClickBoxButton(box, QMessageBox::Cancel); }}});
    // The aspects window closes, while Cancel on the unsaved chart's question keeps that one
    // window open.
    window_->Dispatch(cmd::kCloseAll);
    QApplication::processEvents();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(ChildCount(), 1);
    EXPECT_EQ(window_->activeChartWindow(), chart);
}

TEST_F(MainWindowTest, ClosingAnUnchangedChartAsksNothing) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    // Marking the chart saved by hand is enough for closing to ask nothing.
    chart->SetSaved(true);
    // With no steps, any dialog that shows is listed by unexpected().
    ModalScript script({});
    chart->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(script.unexpected().empty());
    EXPECT_EQ(ChildCount(), 0);
}

TEST_F(MainWindowTest, SearchWalksDownAndReportsTextNotFound) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    // F3 with the empty search text finds nothing.
    {
        QString caption;
        ModalScript script({{"TextNotFound", [&](QWidget* box) {
                                 caption = box->windowTitle();
                                 EXPECT_EQ(BoxText(box), QStringLiteral("Text not found"));
                                 ClickBoxButton(box, QMessageBox::Ok);
                             }}});
        PressKey(Qt::Key_F3);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(caption, QStringLiteral("Search"));
    }
    for (int i = 0; i < 100; ++i) chart->model().AppendLine(i % 40 == 0 ? "mark here" : "filler");
    {
        ModalScript script({{"SEARCHTEXT", [](QWidget* dialog) {
                                 QTest::keyClicks(Control<QLineEdit>(dialog, "100"), "mark");
                                 ClickLater(Control<QPushButton>(dialog, "1"));
                             }}});
        PressKey(Qt::Key_F5);
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(chart->model().topLine(), 3);
    PressKey(Qt::Key_F3);
    EXPECT_EQ(chart->model().topLine(), 43);
    // The search dialog offers the last search text again.
    {
        QString offered;
        ModalScript script({{"SEARCHTEXT", [&](QWidget* dialog) {
                                 offered = Control<QLineEdit>(dialog, "100")->text();
                                 ClickLater(Control<QPushButton>(dialog, "2"));
                             }}});
        window_->Dispatch(cmd::kSearch);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(offered, QStringLiteral("mark"));
    }
    // The scroll keys move the window by lines.
    PressKey(Qt::Key_Home);
    EXPECT_EQ(chart->model().topLine(), 0);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(chart->model().topLine(), 1);
    PressKey(Qt::Key_End);
    // End puts the last page in view, so topLine is the line count minus the lines per page.
    EXPECT_EQ(chart->model().topLine(),
              static_cast<int>(chart->model().displayLines().size()) - chart->LinesPerPage());
}

TEST_F(MainWindowTest, CopyAndExportGiveTheLinesWithCrLf) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("O'Hara", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    const std::string expected = chart->model().Text();
    // The listing's empty line gives two CR LF pairs in a row, showing the lines are joined with
    // CR LF.
    ASSERT_NE(expected.find("\r\n\r\n"), std::string::npos);
    // Ctrl+Insert copies the whole text to the clipboard.
    PressKey(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);

    // The folder is made so the first export has a place to be written.
    exportChoice_ = QDir(dir_.path()).filePath(QStringLiteral("out/report.txt"));
    QDir(dir_.path()).mkdir(QStringLiteral("out"));
    window_->Dispatch(cmd::kExportFile);
    // The proposal joins name and first name cut to 8 characters, O_Hara plus An, with the
    // apostrophe turned into an underscore, and the DOC extension.
    EXPECT_EQ(proposedExport_, QStringLiteral("O_HaraAn.DOC"));
    QFile file(*exportChoice_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expected);
    // The chosen folder and extension are proposed next time.
    EXPECT_EQ(FieldText(window_->options().documentExt), "txt");
    window_->Dispatch(cmd::kExportFile);
    EXPECT_EQ(proposedExport_, QDir(dir_.path()).filePath(QStringLiteral("out/O_HaraAn.txt")));

    // A file that cannot be written is reported with its name.
    exportChoice_ = QDir(dir_.path()).filePath(QStringLiteral("missing/report.txt"));
    QString text;
    ModalScript script({{"ExportFailed", [&](QWidget* box) {
                             text = BoxText(box);
                             ClickBoxButton(box, QMessageBox::Ok);
                         }}});
    window_->Dispatch(cmd::kExportFile);
    EXPECT_TRUE(script.done());
    // The message begins with the full path that was chosen.
    EXPECT_TRUE(text.startsWith(*exportChoice_)) << text.toStdString();
}

TEST_F(MainWindowTest, DeleteAnsweredNoKeepsTheChartAndYesRemovesIt) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    window_->Dispatch(cmd::kSave);
    ASSERT_EQ(window_->chartFile().Count(), 1);
    // Each round loads the chart through the chooser, then answers the delete question, first No,
    // then Yes.
    for (int answer : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        QString caption;
        ModalScript script(
            {{"CHOOSECHART",
              [](QWidget* chooser) { ClickLater(Control<QPushButton>(chooser, "1")); }},
             {"DeleteQuery", [&](QWidget* box) {
                  caption = box->windowTitle();
                  EXPECT_EQ(BoxText(box), QStringLiteral("Delete this chart"));
                  ClickBoxButton(box, answer);
              }}});
        const int before = ChildCount();
        window_->Dispatch(cmd::kDelete);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(caption, QStringLiteral("Are you sure?"));
        EXPECT_EQ(ChildCount(), before + 1);  // the chart's window stays open
    }
    // Only the Yes round removed the entry.
    EXPECT_EQ(window_->chartFile().Count(), 0);

    // The chooser on an empty chart file: OK gives nothing to open.
    ModalScript script({{"CHOOSECHART", [](QWidget* chooser) {
                             ClickLater(Control<QPushButton>(chooser, "1"));
                         }}});
    // LoadChart gives -1 when OK is pressed on an empty list.
    EXPECT_EQ(window_->LoadChart(), -1);
    EXPECT_TRUE(script.done());
}

// velmora-cli adds charts while the program is open: the chooser shows them, and a delete
// confirmed after yet another add removes the chart that was chosen and nothing else.
TEST_F(MainWindowTest, DeleteWhileAnotherProcessAddsRemovesOnlyTheChosenChart) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    window_->Dispatch(cmd::kSave);
    ASSERT_EQ(window_->chartFile().Count(), 1);
    // A second ChartFile on the same CHART file appends a record the window did not write; copy_n
    // copies the name's characters only, without a terminator.
    auto addElsewhere = [](const char* name) {
        ChartFile other("CHART", 0);
        ChartRecord record;
        std::copy_n(name, std::strlen(name), record.name.begin());
        other.AppendChart(record);
    };
    addElsewhere("Baker");
    addElsewhere("Adams");
    QStringList shown;
    ModalScript script(
        {{"CHOOSECHART",
          [&](QWidget* chooser) {
              const auto* list = chooser->findChild<QListWidget*>();
              for (int i = 0; list != nullptr && i < list->count(); ++i)
                  // The name, without the birth date and place beside it.
                  shown << list->item(i)->text().section(QStringLiteral("  ("), 0, 0);
              ClickLater(Control<QPushButton>(chooser, "1"));  // the first: Adams
          }},
         {"DeleteQuery", [&](QWidget* box) {
              addElsewhere("Aaron");  // sorts first: ADAMS is no longer at position 0
              ClickBoxButton(box, QMessageBox::Yes);
          }}});
    window_->Dispatch(cmd::kDelete);
    EXPECT_TRUE(script.done());
    // The chooser lists the three entries sorted by name, so the first is Adams.
    EXPECT_EQ(shown, QStringList({"Adams", "Baker", "Smith Ann"}));
    ChartFile after("CHART", 0);
    // Aaron, added during the question, survives and Adams is gone: the delete takes the chosen
    // entry, not whichever now sits at its position; the chooser keys are in upper case.
    EXPECT_EQ(after.ChooserEntries(),
              (std::vector<std::string>{"AARON  ", "BAKER  ", "SMITH ANN "}));
}

TEST_F(MainWindowTest, ChartFileCommandSwitchesFilesAndExitWritesTheName) {
    StartWindow();
    QDir(dir_.path()).mkdir(QStringLiteral("charts"));
    // The chosen chart file does not exist yet, so the command asks before creating it.
    chartFileChoice_ = QDir(dir_.path()).filePath(QStringLiteral("charts/family.40e"));
    // A chart file that does not exist yet is made only when the user agrees.
    for (int answer : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        ModalScript create(
            {{"CreateChartFile", [answer](QWidget* box) { ClickBoxButton(box, answer); }}});
        window_->Dispatch(cmd::kChartFile);
        EXPECT_TRUE(create.done());
        if (answer == QMessageBox::No) {
            // No keeps the chart file CHART.
            EXPECT_EQ(FieldText(window_->options().chartFileName), "CHART");
        }
    }
    const QString stem = QDir(dir_.path()).filePath(QStringLiteral("charts/family"));
    // The name is kept without the .40e extension that the file on disk carries.
    EXPECT_EQ(QString::fromStdString(FieldText(window_->options().chartFileName)), stem);
    EXPECT_TRUE(QFile::exists(stem + QStringLiteral(".40e")));
    // The options file is written only at exit.
    OptionsFile before(Options{});
    before.Load();
    EXPECT_EQ(FieldText(before.options().chartFileName), "CHART");
    // Closing the main window writes the options.
    window_->close();
    OptionsFile after(Options{});
    after.Load();
    EXPECT_EQ(QString::fromStdString(FieldText(after.options().chartFileName)), stem);
}

TEST_F(MainWindowTest, OptionsCommandsRunTheirCyclesAndReopenTheChartFile) {
    Options other;
    // These options differ from the defaults in the chart file name and the date order.
    SetDefaults(other, "/tmp");
    SetFieldText(other.chartFileName, "other");
    other.dateOrder = 1;
    OptionsFile(other, "other.cfg").Save();
    StartWindow();
    // The window starts on the defaults in options.cfg.
    ASSERT_EQ(window_->chartFile().chartPath(), "CHART.40e");

    // Open loads the chosen file and switches to its chart file; Save then writes those
    // settings into options.cfg.
    optionsChoice_ = QStringLiteral("other.cfg");
    window_->Dispatch(cmd::kOptionsOpen);
    EXPECT_EQ(window_->options(), other);
    EXPECT_EQ(window_->chartFile().chartPath(), "other.40e");
    window_->Dispatch(cmd::kOptionsSave);
    OptionsFile saved(Options{});
    saved.Load();
    EXPECT_EQ(saved.options(), other);

    // Save as to a new name writes a whole record there.
    optionsChoice_ = QStringLiteral("copy.cfg");
    window_->Dispatch(cmd::kOptionsSaveAs);
    // A whole options record is 1469 bytes, the size of the file written at the first start.
    EXPECT_EQ(QFile(QStringLiteral("copy.cfg")).size(), 1469);

    // Reset recreates options.cfg with the defaults and opens the chart file "CHART" again.
    window_->Dispatch(cmd::kOptionsReset);
    EXPECT_EQ(FieldText(window_->options().chartFileName), "CHART");
    EXPECT_EQ(window_->chartFile().chartPath(), "CHART.40e");
    // The date order is back to its default, 0.
    EXPECT_EQ(window_->options().dateOrder, 0);
}

TEST_F(MainWindowTest, FileErrorsAreShownAndTheProgramGoesOn) {
    // A chart file in a folder that does not exist cannot be opened.
    Options options;
    SetDefaults(options);
    SetFieldText(options.chartFileName, "no/such/folder/CHART");
    {
        // The block ends the OptionsFile before the window starts, with its options saved in
        // options.cfg.
        OptionsFile file(options);
        file.Save();
    }
    std::vector<QString> seen;
    // Each error box is recorded as caption|text, then confirmed with OK.
    auto note = [&](QWidget* box) {
        seen.push_back(box->windowTitle() + "|" + BoxText(box));
        ClickBoxButton(box, QMessageBox::Ok);
    };
    {
        ModalScript script({{"FileError", note}});
        // Starting reports the file error once and goes on without a chart file.
        StartWindow();
        EXPECT_TRUE(script.done());
    }
    EXPECT_FALSE(window_->hasChartFile());
    {
        ModalScript script({{"FileError", note}});
        window_->Dispatch(cmd::kLoad);
        EXPECT_TRUE(script.done());
    }
    ASSERT_EQ(seen.size(), 2u);
    // Both attempts report the same caption and error numbers.
    EXPECT_EQ(seen[0], QStringLiteral("File not found|Error 2 701"));
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_TRUE(window_->isVisible());

    // Saving a chart fails the same way and leaves it unsaved.
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    ModalScript script({{"FileError", note}});
    window_->Dispatch(cmd::kSave);
    EXPECT_TRUE(script.done());
    // The failed save leaves the chart marked unsaved.
    EXPECT_FALSE(chart->saved());
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// The program as shipped: the chart reports and the tables of the data folder.
class ShippedProgramTest : public AppFixture {
protected:
    void StartShipped() {
        Options options;
        // SetDefaults is given the shipped data folder, so the saved options name it.
        SetDefaults(options, VELMORA_DATA_DIR);
        OptionsFile file(options);
        file.Save();
        window_ = std::make_unique<MainWindow>();
        window_->show();
        window_->Start();
    }
};

TEST_F(ShippedProgramTest, NewChartWithAutoShiftShowsTheChartReport) {
    StartShipped();
    // The default locality carries no area code; its town in the localities table has one,
    // so the tables give Seattle's own shift, certain, and OK closes the dialog at once.
    QString source;
    ModalScript script({{"NEWCHART", [&](QWidget* dialog) {
                             QTest::keyClicks(Control<QLineEdit>(dialog, "101"), "Smith");
                             QTest::keyClicks(Control<QLineEdit>(dialog, "102"), "Ann");
                             Control<QLineEdit>(dialog, "112")->setText("12/25/1980");
                             Control<QLineEdit>(dialog, "113")->setText("9.05");
                             // Label 115 shows where the time shift came from; it is read before
                             // OK, since the dialog then closes.
                             source = Control<QLabel>(dialog, "115")->text();
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }}});
    PressKey(Qt::Key_F4);
    ASSERT_TRUE(script.done());
    for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
    ChartTextWindow* chart = window_->activeChartWindow();
    ASSERT_NE(chart, nullptr);
    // Pacific standard time at Christmas: eight hours west of Greenwich.
    EXPECT_EQ(source, QStringLiteral("America/Los_Angeles, standard time, 8.00"));
    // West of Greenwich gives a positive shift: 8.0 for Pacific standard time.
    EXPECT_DOUBLE_EQ(chart->record().timeShift, 8.0);
    const std::vector<std::string> lines = Lines(chart);
    ASSERT_GT(lines.size(), 10u);
    // The first report line holds the name, the first name and the sex, F here.
    EXPECT_EQ(lines[0], "Smith Ann  Sex F");
    EXPECT_NE(lines[1].find("SEATTLE"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("12/25/1980"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("USA"), std::string::npos) << lines[1];  // from countrye.dbf
    // Some line starts with Sun and a tab, the Sun's position in the report.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("Sun\t", 0) == 0; }),
              lines.end());
}

}  // namespace
}  // namespace velmora::testing
