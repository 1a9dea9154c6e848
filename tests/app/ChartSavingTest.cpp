/*
 * Tests what F2 does to the chart file. Save presses F2 with a script for the one box expected and
 * reports any other box as unexpected. ModifyName renames the active chart through File › Modify,
 * and StoredNames reads every stored name back by position. Together they check that an unchanged
 * chart is never stored twice and that a changed one is replaced or added as the user answers.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "charts/ChartFile.h"
#include "engine/text/FixedText.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

class ChartSavingTest : public AppFixture {
protected:
    // F2; `box` names the box expected ("" for none), `button` the answer to it (the name of a
    // button, "" for Cancel or OK). The boxes seen, unexpected ones with their texts.
    std::vector<std::string> Save(const char* box = "", const char* button = "") {
        std::vector<std::string> seen;
        std::vector<ModalScript::Step> steps;
        // With no box named, no step is scripted, so any box that appears is reported as
        // unexpected.
        if (*box != '\0') {
            steps.push_back({box, [&seen, box, button](QWidget* shown) {
                                 seen.push_back(box);
                                 if (*button != '\0') {
                                     ClickLater(shown->findChild<QPushButton*>(button));
                                 } else {
                                     // "AlreadySaved" has only OK; the other boxes are answered
                                     // with Cancel.
                                     ClickBoxButton(shown, std::string(box) == "AlreadySaved"
                                                               ? QMessageBox::Ok
                                                               : QMessageBox::Cancel);
                                 }
                             }});
        }
        ModalScript script(steps);
        PressKey(Qt::Key_F2);
        for (const std::string& name : script.unexpected()) seen.push_back(name);
        return seen;
    }
    // File › Modify, renaming the chart.
    void ModifyName(const char* name) {
        ModalScript script({{"NEWCHART", [name](QWidget* dialog) {
                                 auto* field = Control<QLineEdit>(dialog, "101");
                                 field->setText(QString::fromLatin1(name));
                                 ClickLater(Control<QPushButton>(dialog, "1"));
                             }}});
        window_->Dispatch(cmd::kModify);
        EXPECT_TRUE(script.done());
    }
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        ChartFile& file = window_->chartFile();
        // Reads back by position, from 0 to Count() - 1.
        for (int i = 0; i < file.Count(); ++i) names.push_back(FieldText(file.ReadChart(i).name));
        return names;
    }
};

TEST_F(ChartSavingTest, F2NeverAddsTheSameChartTwiceUnasked) {
    StartWindow();
    // The first F2 on a new chart saves it without asking and reports the path in the status bar.
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(Save().empty());
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Smith"});
    EXPECT_TRUE(
        window_->statusBar()->currentMessage().startsWith(QStringLiteral("Chart saved in ")));

    // Unchanged: said so, nothing added.
    EXPECT_EQ(Save("AlreadySaved"), std::vector<std::string>{"AlreadySaved"});
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Smith"});

    // Changed: the user chooses. Cancel saves nothing and the chart stays unsaved.
    ModifyName("Jones");
    EXPECT_EQ(Save("SaveReplace"), std::vector<std::string>{"SaveReplace"});
    EXPECT_FALSE(chart->saved());
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Smith"});
    // Replace puts the changed chart in the place of the saved one.
    EXPECT_EQ(Save("SaveReplace", "Replace"), std::vector<std::string>{"SaveReplace"});
    EXPECT_TRUE(chart->saved());
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Jones"});
    // Add new keeps the saved chart and adds the changed one.
    ModifyName("Brown");
    EXPECT_EQ(Save("SaveReplace", "AddNew"), std::vector<std::string>{"SaveReplace"});
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Brown", "Jones"}));
    // The window now stands for the chart it added last.
    EXPECT_EQ(Save("AlreadySaved"), std::vector<std::string>{"AlreadySaved"});
}

// A chart loaded from the file counts as saved, so F2 only says so. The chooser entry adds the
// month-first date and the locality to the key.
TEST_F(ChartSavingTest, ALoadedChartIsKnownSavedAndTheListsShowDateAndPlace) {
    StartWindow();
    ASSERT_NE(NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05"), nullptr);
    Save();
    QString entry;
    ModalScript script({{"CHOOSECHART", [&](QWidget* chooser) {
                             auto* list = chooser->findChild<QListWidget*>("101");
                             entry = list->item(0)->text();
                             ClickLater(Control<QPushButton>(chooser, "1"));
                         }}});
    window_->Dispatch(cmd::kLoad);
    EXPECT_TRUE(script.done());
    // The locality is read from the loaded record because the dialog filled it from the default
    // options.
    const std::string locality = FieldText(window_->activeChartWindow()->record().locality);
    EXPECT_EQ(entry.toStdString(), "Smith Ann  (12/25/1980, " + locality + ")");
    EXPECT_EQ(Save("AlreadySaved"), std::vector<std::string>{"AlreadySaved"});
    EXPECT_EQ(window_->chartFile().Count(), 1);

    // Delete's question names the chart it deletes.
    QString named;
    ModalScript remove(
        {{"CHOOSECHART", [](QWidget* chooser) { ClickLater(Control<QPushButton>(chooser, "1")); }},
         {"DeleteQuery", [&](QWidget* box) {
              named = qobject_cast<QMessageBox*>(box)->informativeText();
              EXPECT_EQ(BoxText(box), QStringLiteral("Delete this chart"));
              // Answering No keeps the chart; the test checks only the question's informative
              // text, which repeats the chooser entry.
              ClickBoxButton(box, QMessageBox::No);
          }}});
    window_->Dispatch(cmd::kDelete);
    EXPECT_TRUE(remove.done());
    EXPECT_EQ(named, entry);
}

}  // namespace
}  // namespace velmora::testing
