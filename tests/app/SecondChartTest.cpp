// The "Chart 2" commands of a chart window: each prepares its second chart, shows its dialog
// with the starting values, checks the fields on OK and hands the gathered input on.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "app/CommandIds.h"
#include "charts/ChartFile.h"
#include "engine/text/FixedText.h"

namespace velmora::testing {
namespace {

// The fixture's clock: 15 June 1990, 14:30:12.
const DateTimeBlock kNow{1990, 6, 15, 14, 30, 12};

class SecondChartTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        adjustServices_ = [this](AppServices& services) {
            services.secondChart.gathered = [this](const SecondChartInput& input) {
                gathered_.push_back(input);
            };
            services.secondChart.chooseLocality = [this](const std::string& text,
                                                         ChartRecord& record, QWidget*) {
                searched_.push_back(text);
                if (!chooseLondon_) return false;
                SetFieldText(record.locality, "LONDON");
                record.countryCode = 44;
                record.areaCode = 0;
                record.latitude = 51.30;
                record.longitude = 0.07;
                return true;
            };
        };
        StartWindow();
    }

    static ChartRecord Chart(int16_t sex) {
        ChartRecord chart;
        SetFieldText(chart.name, "Smith");
        SetFieldText(chart.firstName, "Ann");
        SetFieldText(chart.locality, "SEATTLE");
        chart.sex = sex;
        chart.birthTime = DateTimeBlock{1950, 3, 21, 6, 15, 3};
        chart.countryCode = 1;
        chart.areaCode = 206;
        chart.timeShift = 8.0;
        chart.longitude = 122.2;
        chart.latitude = 47.37;
        chart.calc.point[1] = 0.5;
        return chart;
    }

    ChartTextWindow* Open(const ChartRecord& chart, ChartWindowKind kind = ChartWindowKind::Chart) {
        window_->OpenChartWindow(kind, chart, true);
        return window_->activeChartWindow();
    }

    // Runs the command with the script; the script must have been played to its end.
    void Run(int id, std::vector<ModalScript::Step> steps) {
        ModalScript script(std::move(steps));
        window_->Dispatch(id);
        EXPECT_TRUE(script.done()) << id;
        for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
    }

    std::vector<SecondChartInput> gathered_;
    std::vector<std::string> searched_;
    bool chooseLondon_{true};
};

QString TextOf(QWidget* dialog, const char* id) {
    if (auto* edit = Control<QLineEdit>(dialog, id)) return edit->text();
    if (auto* label = Control<QLabel>(dialog, id)) return label->text();
    return Control<QAbstractButton>(dialog, id)->text();
}

void Ok(QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "1")); }
void Cancel(QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "2")); }

// A range refusal: the message names the range, the dialog stays for the next step.
ModalScript::Step Refused(const char* text) {
    return {"Validator", [text](QWidget* box) {
                EXPECT_EQ(box->windowTitle(), "Validator");
                EXPECT_EQ(BoxText(box), QString::fromLatin1(text));
                ClickBoxButton(box, QMessageBox::Ok);
            }};
}

TEST_F(SecondChartTest, ChartTwoCommandsAreEnabledInChartWindowsOnly) {
    const int dialogs[] = {cmd::kTransits,         cmd::kCompareToDay,  cmd::kPrevisions2,
                           cmd::kCompareTwoCharts, cmd::kCompareToFile, cmd::kSolarRevolution,
                           cmd::kProgression};
    Open(Chart(1));
    for (int id : dialogs) EXPECT_TRUE(window_->action(id)->isEnabled()) << id;
    EXPECT_FALSE(window_->action(cmd::kMidPoints)->isEnabled());
    EXPECT_FALSE(window_->action(cmd::kSecondChart)->isEnabled());
    for (ChartWindowKind kind :
         {ChartWindowKind::Analysis, ChartWindowKind::Aspects, ChartWindowKind::FictivePoints}) {
        Open(Chart(1), kind);
        for (int id : dialogs) EXPECT_FALSE(window_->action(id)->isEnabled()) << id;
        // A grayed command does nothing even when it reaches the window.
        window_->Dispatch(cmd::kTransits);
    }
    EXPECT_TRUE(gathered_.empty());
}

TEST_F(SecondChartTest, TransitsStartAtTheClockAndGatherPointsDateAndPeriod) {
    const ChartRecord chart = Chart(1);
    Open(chart);
    Run(cmd::kTransits, {{"TRANSITS",
                          [](QWidget* dialog) {
                              EXPECT_EQ(dialog->windowTitle(), "Transits");
                              const char* names[] = {"Moon",   "Mercury", "Venus",
                                                     "Mars",   "Jupiter", "Saturn",
                                                     "Uranus", "Neptune", "Pluto"};
                              for (int p = 2; p <= 10; ++p) {
                                  const QByteArray id = QByteArray::number(100 + p);
                                  auto* box = Control<QCheckBox>(dialog, id.constData());
                                  ASSERT_NE(box, nullptr) << p;
                                  EXPECT_EQ(box->text(), names[p - 2]);
                                  EXPECT_FALSE(box->isChecked());
                              }
                              EXPECT_EQ(TextOf(dialog, "201"), "SEATTLE");
                              EXPECT_EQ(TextOf(dialog, "202"), " 6/15/1990");
                              EXPECT_EQ(TextOf(dialog, "203"), "1");
                              // Only digits go in, two at most.
                              auto* months = Control<QLineEdit>(dialog, "203");
                              months->clear();
                              QTest::keyClicks(months, "x1-35");
                              EXPECT_EQ(months->text(), "13");
                              Ok(dialog);
                          }},
                         Refused("Value is not in the range 1 to 12."),
                         {"TRANSITS", [](QWidget* dialog) {
                              Control<QLineEdit>(dialog, "203")->setText("12");
                              Control<QCheckBox>(dialog, "102")->setChecked(true);
                              Control<QCheckBox>(dialog, "110")->setChecked(true);
                              Control<QLineEdit>(dialog, "202")->setText("7/4/94");
                              Ok(dialog);
                          }}});
    ASSERT_EQ(gathered_.size(), 1u);
    EXPECT_EQ(gathered_[0].command, cmd::kTransits);
    const auto& transits = std::get<TransitsInput>(gathered_[0].parameters);
    EXPECT_EQ(transits.months, 12);
    for (int p = 2; p <= 10; ++p) EXPECT_EQ(transits.transiting[p], p == 2 || p == 10 ? 1 : 0) << p;
    // The date is the typed one, the time stays the clock's; the rest is the chart's.
    ChartRecord expected = chart;
    expected.birthTime = DateTimeBlock{1994, 7, 4, kNow.hour, kNow.minute, kNow.weekday};
    EXPECT_EQ(transits.second, expected);
}

TEST_F(SecondChartTest, CompareToDayAndProgressionGatherDateTimeAndPlace) {
    for (int id : {cmd::kCompareToDay, cmd::kProgression}) {
        gathered_.clear();
        searched_.clear();
        const ChartRecord chart = Chart(0);
        Open(chart);
        Run(id, {{"DATETIME",
                  [](QWidget* dialog) {
                      EXPECT_EQ(dialog->windowTitle(), "Date and time");
                      EXPECT_EQ(TextOf(dialog, "201"), "Date mm/dd/yyyy ");
                      EXPECT_EQ(TextOf(dialog, "101"), " 6/15/1990");
                      EXPECT_EQ(TextOf(dialog, "102"), "14:30");
                      EXPECT_EQ(TextOf(dialog, "103"), "SEATTLE");
                      Control<QLineEdit>(dialog, "102")->setText("24.00");
                      Ok(dialog);
                  }},
                 {"TimeIncorrect",
                  [](QWidget* box) {
                      EXPECT_EQ(BoxText(box), "hh.mm");
                      ClickBoxButton(box, QMessageBox::Ok);
                  }},
                 {"DATETIME", [](QWidget* dialog) {
                      // The third letter opens the choice; the field then shows the choice.
                      auto* locality = Control<QLineEdit>(dialog, "103");
                      locality->clear();
                      QTest::keyClicks(locality, "lon");
                      EXPECT_EQ(locality->text(), "LONDON");
                      Control<QLineEdit>(dialog, "101")->setText("12/31/2001");
                      Control<QLineEdit>(dialog, "102")->setText("23.59");
                      Ok(dialog);
                  }}});
        EXPECT_EQ(searched_, (std::vector<std::string>{"lon"}));
        ASSERT_EQ(gathered_.size(), 1u) << id;
        EXPECT_EQ(gathered_[0].command, id);
        const ChartRecord& second = std::get<DateTimeInput>(gathered_[0].parameters).second;
        EXPECT_EQ(second.birthTime, (DateTimeBlock{2001, 12, 31, 23, 59, kNow.weekday}));
        EXPECT_EQ(FieldText(second.locality), "LONDON");
        EXPECT_EQ(second.countryCode, 44);
        EXPECT_EQ(second.latitude, 51.30);
        EXPECT_EQ(second.longitude, 0.07);
        EXPECT_EQ(FieldText(second.name), "Smith");
        EXPECT_EQ(second.timeShift, chart.timeShift);
    }
}

TEST_F(SecondChartTest, DatesFollowTheDayFirstOrder) {
    window_->options().dateOrder = 1;
    Open(Chart(0));
    Run(cmd::kProgression, {{"DATETIME",
                             [](QWidget* dialog) {
                                 EXPECT_EQ(TextOf(dialog, "201"), "Date dd/mm/yyyy ");
                                 EXPECT_EQ(TextOf(dialog, "101"), "15/ 6/1990");
                                 Control<QLineEdit>(dialog, "101")->setText("31/4/1990");
                                 Ok(dialog);
                             }},
                            {"DateIncorrect",
                             [](QWidget* box) {
                                 EXPECT_EQ(BoxText(box), "dd/mm/yy(yy)");
                                 ClickBoxButton(box, QMessageBox::Ok);
                             }},
                            {"DATETIME", [](QWidget* dialog) {
                                 Control<QLineEdit>(dialog, "101")->setText("4/5/1990");
                                 Ok(dialog);
                             }}});
    ASSERT_EQ(gathered_.size(), 1u);
    const ChartRecord& second = std::get<DateTimeInput>(gathered_[0].parameters).second;
    EXPECT_EQ(second.birthTime.day, 4);
    EXPECT_EQ(second.birthTime.month, 5);
}

TEST_F(SecondChartTest, PrevisionsTakeTwoToNinetyNineSteps) {
    Open(Chart(1));
    Run(cmd::kPrevisions2,
        {{"PREVISIONS",
          [](QWidget* dialog) {
              EXPECT_EQ(dialog->windowTitle(), "Previsions");
              EXPECT_EQ(TextOf(dialog, "101"), " 6/15/1990");
              EXPECT_EQ(TextOf(dialog, "102"), "14:30");
              EXPECT_EQ(TextOf(dialog, "103"), "7.00");
              EXPECT_EQ(TextOf(dialog, "104"), "12");
              auto* steps = Control<QLineEdit>(dialog, "104");
              steps->clear();
              QTest::keyClicks(steps, "100");  // a third digit does not go in
              EXPECT_EQ(steps->text(), "10");
              steps->setText("1");
              Ok(dialog);
          }},
         Refused("Value is not in the range 2 to 99."),
         {"PREVISIONS",
          [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "104")->clear();  // an empty field is no number
              Ok(dialog);
          }},
         Refused("Value is not in the range 2 to 99."),
         {"PREVISIONS", [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "104")->setText("99");
              Control<QLineEdit>(dialog, "103")->setText("1.12");
              Control<QLineEdit>(dialog, "101")->setText("1/1/2000");
              Control<QLineEdit>(dialog, "102")->setText("0.00");
              Ok(dialog);
          }}});
    ASSERT_EQ(gathered_.size(), 1u);
    const auto& previsions = std::get<PrevisionsInput>(gathered_[0].parameters);
    EXPECT_EQ(previsions.steps, 99);
    EXPECT_EQ(previsions.step, 1.12);
    EXPECT_EQ(previsions.second.birthTime, (DateTimeBlock{2000, 1, 1, 0, 0, kNow.weekday}));
    // Two steps, the least, are accepted.
    gathered_.clear();
    Run(cmd::kPrevisions2, {{"PREVISIONS", [](QWidget* dialog) {
                                 Control<QLineEdit>(dialog, "104")->setText("2");
                                 Ok(dialog);
                             }}});
    ASSERT_EQ(gathered_.size(), 1u);
    EXPECT_EQ(std::get<PrevisionsInput>(gathered_[0].parameters).steps, 2);
}

TEST_F(SecondChartTest, CompareTwoChartsReadsTheChosenChart) {
    ChartRecord first = Chart(1);
    ChartRecord second = Chart(0);
    SetFieldText(second.name, "Zed");
    second.birthTime.year = 1961;
    window_->chartFile().AppendChart(first);
    window_->chartFile().AppendChart(second);
    Open(Chart(1));
    Run(cmd::kCompareTwoCharts, {{"CHOOSECHART", [](QWidget* chooser) {
                                      Control<QListWidget>(chooser, "101")->setCurrentRow(1);
                                      Ok(chooser);
                                  }}});
    ASSERT_EQ(gathered_.size(), 1u);
    EXPECT_EQ(gathered_[0].command, cmd::kCompareTwoCharts);
    EXPECT_EQ(std::get<ChartRecord>(gathered_[0].parameters), second);
}

TEST_F(SecondChartTest, CompareToFileStartsWithTheOtherSexAndChecksEachLimit) {
    Open(Chart(0));  // a woman's chart
    Run(cmd::kCompareToFile,
        {{"COMPAREFILE",
          [](QWidget* dialog) {
              EXPECT_EQ(dialog->windowTitle(), "Compare to file");
              EXPECT_EQ(TextOf(dialog, "101"), "Woman");
              EXPECT_EQ(TextOf(dialog, "102"), "Man");
              EXPECT_EQ(TextOf(dialog, "103"), "Both");
              EXPECT_TRUE(Control<QRadioButton>(dialog, "102")->isChecked());
              const char* shown[][2] = {
                  {"201", "0"}, {"202", "99"}, {"203", "800"}, {"204", "400"}, {"205", "600"}};
              for (const auto& field : shown) EXPECT_EQ(TextOf(dialog, field[0]), field[1]);
              Control<QLineEdit>(dialog, "204")->setText("801");
              Ok(dialog);
          }},
         Refused("Value is not in the range 0 to 800."),
         {"COMPAREFILE",
          [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "204")->setText("800");
              Control<QLineEdit>(dialog, "205")->setText("1501");
              Ok(dialog);
          }},
         Refused("Value is not in the range 0 to 1500."),
         {"COMPAREFILE", [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "205")->setText("1500");
              Control<QLineEdit>(dialog, "201")->setText("18");
              Control<QLineEdit>(dialog, "202")->setText("999");
              Control<QLineEdit>(dialog, "203")->setText("0");
              Control<QRadioButton>(dialog, "103")->setChecked(true);
              Ok(dialog);
          }}});
    ASSERT_EQ(gathered_.size(), 1u);
    const auto& compare = std::get<CompareFileInput>(gathered_[0].parameters);
    EXPECT_EQ(compare.sex, SexSelection::Both);
    EXPECT_EQ(compare.ageMinimum, 18);
    EXPECT_EQ(compare.ageMaximum, 999);
    EXPECT_EQ(compare.pointsPositive, 0);
    EXPECT_EQ(compare.pointsNegative, 800);
    EXPECT_EQ(compare.positiveNegative, 1500);

    Open(Chart(1));  // a man's chart
    Run(cmd::kCompareToFile, {{"COMPAREFILE", [](QWidget* dialog) {
                                   EXPECT_TRUE(Control<QRadioButton>(dialog, "101")->isChecked());
                                   Ok(dialog);
                               }}});
    ASSERT_EQ(gathered_.size(), 2u);
    EXPECT_EQ(std::get<CompareFileInput>(gathered_[1].parameters).sex, SexSelection::Woman);
}

TEST_F(SecondChartTest, SolarRevolutionProposesTheAgeAndKeepsTheBirthData) {
    const ChartRecord chart = Chart(1);  // born 1950; the clock says 1990
    Open(chart);
    chooseLondon_ = false;
    Run(cmd::kSolarRevolution, {{"SOLARREVOL", [](QWidget* dialog) {
                                     EXPECT_EQ(dialog->windowTitle(), "Solaire revolution");
                                     EXPECT_EQ(TextOf(dialog, "101"), "40");
                                     auto* locality = Control<QLineEdit>(dialog, "102");
                                     EXPECT_EQ(locality->text(), "SEATTLE");
                                     // Two letters ask for nothing; the third does, and a
                                     // cancelled choice brings the old name back.
                                     locality->clear();
                                     QTest::keyClicks(locality, "Pa");
                                     EXPECT_EQ(locality->text(), "Pa");
                                     QTest::keyClicks(locality, "r");
                                     EXPECT_EQ(locality->text(), "SEATTLE");
                                     Control<QLineEdit>(dialog, "101")->setText("44");
                                     Ok(dialog);
                                 }}});
    EXPECT_EQ(searched_, (std::vector<std::string>{"Par"}));
    ASSERT_EQ(gathered_.size(), 1u);
    const auto& solar = std::get<SolarRevolutionInput>(gathered_[0].parameters);
    EXPECT_EQ(solar.age, 44);
    EXPECT_EQ(solar.second, chart);
}

TEST_F(SecondChartTest, CancelEndsEveryCommandWithoutEffect) {
    ChartRecord stored = Chart(1);
    window_->chartFile().AppendChart(stored);
    const struct {
        int id;
        const char* dialog;
    } cases[] = {
        {cmd::kTransits, "TRANSITS"},         {cmd::kCompareToDay, "DATETIME"},
        {cmd::kPrevisions2, "PREVISIONS"},    {cmd::kCompareTwoCharts, "CHOOSECHART"},
        {cmd::kCompareToFile, "COMPAREFILE"}, {cmd::kSolarRevolution, "SOLARREVOL"},
        {cmd::kProgression, "DATETIME"},
    };
    ChartTextWindow* window = Open(Chart(1));
    const ChartRecord before = window->record();
    for (const auto& c : cases) {
        // Even with a changed field and a chosen locality, Cancel keeps nothing.
        Run(c.id, {{c.dialog, [](QWidget* dialog) {
                        if (auto* field = Control<QLineEdit>(dialog, "101")) field->setText("1");
                        Cancel(dialog);
                    }}});
    }
    EXPECT_TRUE(gathered_.empty());
    EXPECT_EQ(window->record(), before);
    EXPECT_TRUE(window->saved());
    EXPECT_EQ(window_->chartFile().Count(), 1);
}

}  // namespace
}  // namespace velmora::testing
