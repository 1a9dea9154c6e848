// The "Chart 2" commands of a chart window: each prepares its second chart, shows its dialog
// with the starting values, checks the fields on OK and hands the gathered input on.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <limits>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "charts/ChartFile.h"
#include "engine/ChartEngine.h"
#include "engine/text/FileError.h"
#include "engine/text/FixedText.h"
#include "reports/ReportLines.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

// The present moment: 15 June 1990, 21:30:12 universal time, which is 14:30:12 in Seattle.
const DateTimeBlock kNow{1990, 6, 15, 14, 30, 12};

// Shifts as the time tables give them for Seattle (country 1) and London (44): summer time
// from April to October.
TimeShiftFinding FakeShift(const ChartRecord& record) {
    // Only the month is looked at, so every day of April through October counts as summer. Country
    // 44 gets London's shifts and every other country gets Seattle's.
    TimeShiftFinding finding;
    // Local time plus the shift gives universal time. For example, 14:30:12 in Seattle plus 7.0 is
    // 21:30:12, and 21:30:12 minus London's -1.0 is 22:30:12.
    const bool summer = record.birthTime.month >= 4 && record.birthTime.month <= 10;
    finding.summerTime = summer;
    if (record.countryCode == 44) {
        finding.zoneName = "Europe/London";
        finding.shift = summer ? -1.0 : 0.0;
    } else {
        finding.zoneName = "America/Los_Angeles";
        finding.shift = summer ? 7.0 : 8.0;
    }
    return finding;
}

class SecondChartTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The hooks are stored in adjustServices_ before StartWindow is called. The tests rely on
        // the window's second-chart clock, time tables, locality search and input sink being these
        // fakes.
        adjustServices_ = [this](AppServices& services) {
            services.secondChart.now = [] {
                using namespace std::chrono;
                // The fixed clock returns 21:30:12 universal time on 15 June 1990, which is the
                // instant kNow writes as Seattle time.
                return sys_days{year{1990} / June / 15} + hours{21} + minutes{30} + seconds{12};
            };
            services.secondChart.findTimeShift = [this](const ChartRecord& record) {
                // When tablesMissing_ is set, every shift lookup throws a file-not-found
                // FileError; WithoutTimeTablesNowIsTheComputersClock relies on this.
                if (tablesMissing_) throw FileError(FileErrorCode::kFileNotFound, 115);
                return FakeShift(record);
            };
            services.secondChart.gathered = [this](const SecondChartInput& input) {
                // Each accepted command appends exactly one input here, so the tests count the
                // entries to tell an accepted command from a cancelled or refused one.
                gathered_.push_back(input);
            };
            services.secondChart.chooseLocality = [this](const std::string& text,
                                                         ChartRecord& record, QWidget*) {
                // The search text is recorded before the answer is decided, so the tests can check
                // when a search was started and with which letters.
                searched_.push_back(text);
                // Returning false leaves the record as it was, which is the cancelled choice.
                // Otherwise the record gets the London place that the later checks expect.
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

    // A chart born 21 March 1950 at 6:15 in Seattle with shift 8.00. Sex is the only argument; the
    // tests pass 0 for a woman and 1 for a man.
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
        // Point 1 gets a bare 0.5, so a record the engine recomputes no longer equals this one, as
        // CompareTwoChartsShowsTheStoredChartRecomputed checks.
        chart.calc.point[1] = 0.5;
        return chart;
    }

    ChartTextWindow* Open(const ChartRecord& chart, ChartWindowKind kind = ChartWindowKind::Chart) {
        // The tests take the chart window that is active after opening as the one just opened.
        window_->OpenChartWindow(kind, chart, true);
        return window_->activeChartWindow();
    }

    // Runs the command with the script; the script must have been played to its end.
    void Run(int id, std::vector<ModalScript::Step> steps) {
        // The script is made before Dispatch because the command's modal dialogs run inside
        // Dispatch, and the script's timer answers them meanwhile. The script is destroyed when
        // Run returns, so each Run starts with a fresh one.
        ModalScript script(std::move(steps));
        window_->Dispatch(id);
        EXPECT_TRUE(script.done()) << id;
        // The script closed every modal window that no step expected; each of them becomes a
        // separate failure here, reporting its name, text and title.
        for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
    }

    std::vector<SecondChartInput> gathered_;
    std::vector<std::string> searched_;
    bool chooseLondon_{true};
    bool tablesMissing_{false};
};

// Lets one check read a line edit, a label or a button's caption by id, trying them in that order.
QString TextOf(QWidget* dialog, const char* id) {
    if (auto* edit = Control<QLineEdit>(dialog, id)) return edit->text();
    if (auto* label = Control<QLabel>(dialog, id)) return label->text();
    return Control<QAbstractButton>(dialog, id)->text();
}

// Buttons 1 and 2 are the dialogs' OK and Cancel. Both are clicked later, so the script's Poll
// returns before the dialog's exec() does.
void Ok(QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "1")); }
void Cancel(QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "2")); }

// A range refusal: the message names the range, the dialog stays for the next step.
ModalScript::Step Refused(const char* text) {
    // The box is expected to have both the object name and the title Validator. Its OK is clicked
    // later, and the dialog that raised the box comes back as the next expected modal window.
    return {"Validator", [text](QWidget* box) {
                EXPECT_EQ(box->windowTitle(), "Validator");
                EXPECT_EQ(BoxText(box), QString::fromLatin1(text));
                ClickBoxButton(box, QMessageBox::Ok);
            }};
}

TEST_F(SecondChartTest, ChartTwoCommandsAreEnabledInChartWindowsOnly) {
    // The seven commands that open a dialog to prepare a second chart.
    const int dialogs[] = {cmd::kTransits,         cmd::kCompareToDay,  cmd::kPrevisions2,
                           cmd::kCompareTwoCharts, cmd::kCompareToFile, cmd::kSolarRevolution,
                           cmd::kProgression};
    Open(Chart(1));
    // In a chart window all seven are enabled, and so is mid-points, while kSecondChart stays
    // grayed.
    for (int id : dialogs) EXPECT_TRUE(window_->action(id)->isEnabled()) << id;
    EXPECT_TRUE(window_->action(cmd::kMidPoints)->isEnabled());
    EXPECT_FALSE(window_->action(cmd::kSecondChart)->isEnabled());
    for (ChartWindowKind kind :
         {ChartWindowKind::Analysis, ChartWindowKind::Aspects, ChartWindowKind::FictivePoints}) {
        // Each of the other window kinds grays all seven commands and mid-points.
        Open(Chart(1), kind);
        for (int id : dialogs) EXPECT_FALSE(window_->action(id)->isEnabled()) << id;
        EXPECT_FALSE(window_->action(cmd::kMidPoints)->isEnabled());
        // A grayed command does nothing even when it reaches the window.
        window_->Dispatch(cmd::kTransits);
    }
    // No command gathered any input, including the kTransits that was dispatched while grayed.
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
                              // Checkboxes 102 to 110 are the nine points from Moon to Pluto, each
                              // with id 100 plus its point number, and all start unchecked.
                              for (int p = 2; p <= 10; ++p) {
                                  const QByteArray id = QByteArray::number(100 + p);
                                  auto* box = Control<QCheckBox>(dialog, id.constData());
                                  ASSERT_NE(box, nullptr) << p;
                                  EXPECT_EQ(box->text(), names[p - 2]);
                                  EXPECT_FALSE(box->isChecked());
                              }
                              EXPECT_EQ(TextOf(dialog, "201"), "SEATTLE");
                              // The proposed date is the clock's day, month first, with the month
                              // padded to two characters.
                              EXPECT_EQ(TextOf(dialog, "202"), " 6/15/1990");
                              EXPECT_EQ(TextOf(dialog, "203"), "1");
                              // Only digits go in, two at most.
                              auto* months = Control<QLineEdit>(dialog, "203");
                              months->clear();
                              // Only digits go in and at most two of them: x and - are dropped and
                              // 5 is refused as a third digit, which leaves 13.
                              QTest::keyClicks(months, "x1-35");
                              EXPECT_EQ(months->text(), "13");
                              // 13 is above 12, so OK brings up the Validator refusal below and
                              // the dialog stays open for the next step.
                              Ok(dialog);
                          }},
                         Refused("Value is not in the range 1 to 12."),
                         {"TRANSITS", [](QWidget* dialog) {
                              Control<QLineEdit>(dialog, "203")->setText("12");
                              // Checks the Moon (102) and Pluto (110).
                              Control<QCheckBox>(dialog, "102")->setChecked(true);
                              Control<QCheckBox>(dialog, "110")->setChecked(true);
                              // The two-digit year 94 is read as 1994, as the expected record
                              // shows.
                              Control<QLineEdit>(dialog, "202")->setText("7/4/94");
                              Ok(dialog);
                          }}});
    ASSERT_EQ(gathered_.size(), 1u);
    EXPECT_EQ(gathered_[0].command, cmd::kTransits);
    const auto& transits = std::get<TransitsInput>(gathered_[0].parameters);
    EXPECT_EQ(transits.months, 12);
    // transiting is indexed by point number, and only points 2 and 10 are set.
    for (int p = 2; p <= 10; ++p) EXPECT_EQ(transits.transiting[p], p == 2 || p == 10 ? 1 : 0) << p;
    // The date is the typed one, the time stays the clock's; the shift is the second chart's
    // own; the rest is the chart's.
    ChartRecord expected = chart;
    // Hour, minute and the sixth field come from kNow, while the date is the typed one.
    expected.birthTime = DateTimeBlock{1994, 7, 4, kNow.hour, kNow.minute, kNow.weekday};
    // 7.0 is Seattle's July shift from FakeShift, not the chart's March shift of 8.00.
    expected.timeShift = 7.0;
    EXPECT_EQ(transits.second, expected);
}

TEST_F(SecondChartTest, TheSecondChartsShiftFollowsItsOwnPlaceAndDate) {
    // A June birth in Seattle (summer time, 7.00); each second chart gets the shift of its
    // own place and date, and "now" is the present instant at that place.
    ChartRecord june = Chart(1);
    // A June birth, so the chart's own shift is the summer 7.0.
    june.birthTime = DateTimeBlock{1990, 6, 1, 12, 0, 0};
    june.timeShift = 7.0;
    struct Case {
        const char* name;
        const char* date;  // typed into the date field; "" keeps the proposed one
        bool london;       // the place chosen in the dialog
        DateTimeBlock time;
        double shift;
    };
    // In all four cases the clock's 14:30:12 stays when a December date is typed. Only the present
    // instant is moved to London time: 21:30:12 universal minus -1.0 is 22:30:12. December gives
    // the winter shifts, 8.0 in Seattle and 0.0 in London.
    const Case cases[] = {
        {"December in Seattle", "12/15/1990", false, {1990, 12, 15, 14, 30, 12}, 8.0},
        {"now in Seattle", "", false, kNow, 7.0},
        // 21:30:12 universal time is 22:30:12 in London in summer.
        {"now in London", "", true, {1990, 6, 15, 22, 30, 12}, -1.0},
        {"December in London", "12/15/1990", true, {1990, 12, 15, 14, 30, 12}, 0.0},
    };
    for (const Case& c : cases) {
        Open(june);  // each command opens its transits window, which becomes the active one
        // Cleared so that gathered_[0] below always belongs to the current case.
        gathered_.clear();
        chooseLondon_ = c.london;
        Run(cmd::kTransits, {{"TRANSITS", [&c](QWidget* dialog) {
                                  // Before any place is chosen, every case proposes the same day,
                                  // 15 June 1990.
                                  EXPECT_EQ(TextOf(dialog, "202"), " 6/15/1990") << c.name;
                                  if (c.london) {
                                      // Appending a letter to SEATTLE starts the locality search,
                                      // which chooseLondon_ answers. In the Seattle cases nothing
                                      // is typed there.
                                      QTest::keyClicks(Control<QLineEdit>(dialog, "201"), "x");
                                  }
                                  if (*c.date) Control<QLineEdit>(dialog, "202")->setText(c.date);
                                  Ok(dialog);
                              }}});
        ASSERT_EQ(gathered_.size(), 1u) << c.name;
        const ChartRecord& second = std::get<TransitsInput>(gathered_[0].parameters).second;
        EXPECT_EQ(second.birthTime, c.time) << c.name;
        EXPECT_EQ(second.timeShift, c.shift) << c.name;
    }
}

TEST_F(SecondChartTest, WithoutTimeTablesNowIsTheComputersClock) {
    // From here on, every shift lookup throws.
    tablesMissing_ = true;
    const ChartRecord chart = Chart(1);
    Open(chart);
    Run(cmd::kTransits, {{"TRANSITS", [](QWidget* dialog) { Ok(dialog); }}});
    ASSERT_EQ(gathered_.size(), 1u);
    const ChartRecord& second = std::get<TransitsInput>(gathered_[0].parameters).second;
    // The time is compared with kNow, Seattle's 14:30:12, although the fixed clock gives universal
    // time.
    EXPECT_EQ(second.birthTime, kNow);  // the fixture's local clock
    // Without tables, the second chart keeps the chart's own shift of 8.0 instead of a shift
    // looked up for its date.
    EXPECT_EQ(second.timeShift, chart.timeShift);
}

TEST_F(SecondChartTest, NowIsShownAsTheLocalTimeOfTheChartsPlace) {
    // A London chart: the same instant is 22:30 there.
    ChartRecord chart = Chart(0);
    SetFieldText(chart.locality, "LONDON");
    // Country 44 makes FakeShift answer with London's shifts.
    chart.countryCode = 44;
    chart.timeShift = 0.0;
    Open(chart);
    Run(cmd::kCompareToDay, {{"DATETIME", [](QWidget* dialog) {
                                  EXPECT_EQ(TextOf(dialog, "101"), " 6/15/1990");
                                  // 21:30 universal time minus London's summer shift of -1.0 is
                                  // shown as 22:30.
                                  EXPECT_EQ(TextOf(dialog, "102"), "22:30");
                                  Ok(dialog);
                              }}});
    ASSERT_EQ(gathered_.size(), 1u);
    // -1.0 is London's June shift from FakeShift, even though the chart itself was opened with
    // 0.0.
    EXPECT_EQ(std::get<DateTimeInput>(gathered_[0].parameters).second.timeShift, -1.0);
}

TEST_F(SecondChartTest, CompareToDayAndProgressionGatherDateTimeAndPlace) {
    // Both commands open the same DATETIME dialog and gather the same kind of input, so one script
    // serves both.
    for (int id : {cmd::kCompareToDay, cmd::kProgression}) {
        gathered_.clear();
        searched_.clear();
        const ChartRecord chart = Chart(0);
        Open(chart);
        Run(id, {{"DATETIME",
                  [](QWidget* dialog) {
                      EXPECT_EQ(dialog->windowTitle(), "Date and time");
                      // Caption 201 states the date order, which is month first by default.
                      EXPECT_EQ(TextOf(dialog, "201"), "Date mm/dd/yyyy ");
                      EXPECT_EQ(TextOf(dialog, "101"), " 6/15/1990");
                      EXPECT_EQ(TextOf(dialog, "102"), "14:30");
                      EXPECT_EQ(TextOf(dialog, "103"), "SEATTLE");
                      // 24.00 is not a valid time, so OK brings up the TimeIncorrect box, whose
                      // text shows the expected format.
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
                      // Times are typed with a dot, as hh.mm, and shown with a colon.
                      Control<QLineEdit>(dialog, "102")->setText("23.59");
                      Ok(dialog);
                  }}});
        // Exactly one search is made, with the three letters typed; neither the clear nor the
        // first two letters start one.
        EXPECT_EQ(searched_, (std::vector<std::string>{"lon"}));
        ASSERT_EQ(gathered_.size(), 1u) << id;
        EXPECT_EQ(gathered_[0].command, id);
        const ChartRecord& second = std::get<DateTimeInput>(gathered_[0].parameters).second;
        // The sixth field is kNow's, as in the transits test.
        EXPECT_EQ(second.birthTime, (DateTimeBlock{2001, 12, 31, 23, 59, kNow.weekday}));
        EXPECT_EQ(FieldText(second.locality), "LONDON");
        EXPECT_EQ(second.countryCode, 44);
        EXPECT_EQ(second.latitude, 51.30);
        EXPECT_EQ(second.longitude, 0.07);
        EXPECT_EQ(FieldText(second.name), "Smith");
        EXPECT_EQ(second.timeShift, 0.0);  // London in winter, not the Seattle chart's 8.00
    }
}

TEST_F(SecondChartTest, DatesFollowTheDayFirstOrder) {
    // dateOrder 1 switches dates to day first; it is set before the chart window opens.
    window_->options().dateOrder = 1;
    Open(Chart(0));
    Run(cmd::kProgression, {{"DATETIME",
                             [](QWidget* dialog) {
                                 EXPECT_EQ(TextOf(dialog, "201"), "Date dd/mm/yyyy ");
                                 // Day first, with the month padded: 15/ 6/1990.
                                 EXPECT_EQ(TextOf(dialog, "101"), "15/ 6/1990");
                                 // There is no 31 April, so OK brings up the DateIncorrect box,
                                 // which shows the day-first format.
                                 Control<QLineEdit>(dialog, "101")->setText("31/4/1990");
                                 Ok(dialog);
                             }},
                            {"DateIncorrect",
                             [](QWidget* box) {
                                 EXPECT_EQ(BoxText(box), "dd/mm/yy(yy)");
                                 ClickBoxButton(box, QMessageBox::Ok);
                             }},
                            {"DATETIME", [](QWidget* dialog) {
                                 // In day-first order, 4/5/1990 reads as 4 May.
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
              // Field 103 proposes 7.00, which is gathered as step, and field 104 proposes 12,
              // which is gathered as steps.
              EXPECT_EQ(TextOf(dialog, "103"), "7.00");
              EXPECT_EQ(TextOf(dialog, "104"), "12");
              auto* steps = Control<QLineEdit>(dialog, "104");
              steps->clear();
              QTest::keyClicks(steps, "100");  // a third digit does not go in
              EXPECT_EQ(steps->text(), "10");
              // 1 is below the range of 2 to 99, so the Validator refuses it and the dialog comes
              // back.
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
              // The step is typed as 1.12 and gathered as the double 1.12.
              Control<QLineEdit>(dialog, "103")->setText("1.12");
              Control<QLineEdit>(dialog, "101")->setText("1/1/2000");
              // 0.00 is midnight, which the expected time below shows as hour 0 and minute 0.
              Control<QLineEdit>(dialog, "102")->setText("0.00");
              Ok(dialog);
          }}});
    ASSERT_EQ(gathered_.size(), 1u);
    const auto& previsions = std::get<PrevisionsInput>(gathered_[0].parameters);
    EXPECT_EQ(previsions.steps, 99);
    EXPECT_EQ(previsions.step, 1.12);
    // The sixth field is taken from kNow, as in the other gathered times.
    EXPECT_EQ(previsions.second.birthTime, (DateTimeBlock{2000, 1, 1, 0, 0, kNow.weekday}));
    // Two steps, the least, are accepted.
    gathered_.clear();
    Run(cmd::kPrevisions2, {{"PREVISIONS", [](QWidget* dialog) {
                                 // 2 is the lowest count the range accepts.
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
    // Two stored charts; the chooser lists them in file order, so row 1 is Zed, born 1961.
    window_->chartFile().AppendChart(first);
    window_->chartFile().AppendChart(second);
    Open(Chart(1));
    Run(cmd::kCompareTwoCharts, {{"CHOOSECHART", [](QWidget* chooser) {
                                      Control<QListWidget>(chooser, "101")->setCurrentRow(1);
                                      Ok(chooser);
                                  }}});
    ASSERT_EQ(gathered_.size(), 1u);
    EXPECT_EQ(gathered_[0].command, cmd::kCompareTwoCharts);
    // The gathered record equals the stored one field for field.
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
              // A woman's chart proposes Man, the other sex, at radio 102.
              EXPECT_TRUE(Control<QRadioButton>(dialog, "102")->isChecked());
              const char* shown[][2] = {
                  {"201", "0"}, {"202", "99"}, {"203", "800"}, {"204", "400"}, {"205", "600"}};
              for (const auto& field : shown) EXPECT_EQ(TextOf(dialog, field[0]), field[1]);
              // 801 is one above field 204's range of 0 to 800.
              Control<QLineEdit>(dialog, "204")->setText("801");
              Ok(dialog);
          }},
         Refused("Value is not in the range 0 to 800."),
         {"COMPAREFILE",
          [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "204")->setText("800");
              // Field 205 accepts up to 1500, so 1501 is refused next.
              Control<QLineEdit>(dialog, "205")->setText("1501");
              Ok(dialog);
          }},
         Refused("Value is not in the range 0 to 1500."),
         {"COMPAREFILE", [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "205")->setText("1500");
              Control<QLineEdit>(dialog, "201")->setText("18");
              // 999 is accepted for the maximum age, so field 202 brings no refusal in this run.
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

    // A man's chart proposes Woman at radio 101, and OK with nothing changed gathers that choice.
    Open(Chart(1));  // a man's chart
    Run(cmd::kCompareToFile, {{"COMPAREFILE", [](QWidget* dialog) {
                                   EXPECT_TRUE(Control<QRadioButton>(dialog, "101")->isChecked());
                                   Ok(dialog);
                               }}});
    // gathered_ was not cleared, so the second input sits at index 1.
    ASSERT_EQ(gathered_.size(), 2u);
    EXPECT_EQ(std::get<CompareFileInput>(gathered_[1].parameters).sex, SexSelection::Woman);
}

TEST_F(SecondChartTest, SolarRevolutionProposesTheAgeAndKeepsTheBirthData) {
    const ChartRecord chart = Chart(1);  // born 1950; the clock says 1990
    Open(chart);
    // The locality search returns false, so the field falls back to SEATTLE.
    chooseLondon_ = false;
    Run(cmd::kSolarRevolution, {{"SOLARREVOL", [](QWidget* dialog) {
                                     EXPECT_EQ(dialog->windowTitle(), "Solaire revolution");
                                     // The proposed age is the clock's year minus the birth year:
                                     // 1990 - 1950 = 40.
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
    // The birth chart is gathered unchanged, with the typed age kept apart from it.
    EXPECT_EQ(solar.second, chart);
}

TEST_F(SecondChartTest, CancelEndsEveryCommandWithoutEffect) {
    ChartRecord stored = Chart(1);
    window_->chartFile().AppendChart(stored);
    // Each command is paired with the dialog it opens. The file holds one stored chart, so the
    // chooser has a row to show.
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
                        // Not every dialog has a line edit 101, so a field is changed only where
                        // one exists.
                        if (auto* field = Control<QLineEdit>(dialog, "101")) field->setText("1");
                        Cancel(dialog);
                    }}});
    }
    // Cancel left no input, and it left unchanged the chart, its saved state, the single chart in
    // the file, the single child window and the active window.
    EXPECT_TRUE(gathered_.empty());
    EXPECT_EQ(window->record(), before);
    EXPECT_TRUE(window->saved());
    EXPECT_EQ(window_->chartFile().Count(), 1);
    EXPECT_EQ(ChildCount(), 1);
    EXPECT_EQ(window_->activeChartWindow(), window);
}

// The chart window an accepted command opened: a new, active chart window that counts as
// saved, so closing it asks nothing.
ChartTextWindow* NewlyShown(MainWindow& main, const ChartTextWindow* from) {
    ChartTextWindow* shown = main.activeChartWindow();
    EXPECT_NE(shown, nullptr);
    EXPECT_NE(shown, from);
    // Returns null once the failure is recorded, so the caller's ASSERT_NE stops the test instead
    // of going on with the old window.
    if (shown == nullptr || shown == from) return nullptr;
    EXPECT_EQ(shown->kind(), ChartWindowKind::Chart);
    EXPECT_TRUE(shown->saved());
    return shown;
}

// The chart as the engine computes it, as a chart window holds it.
ChartRecord Computed(ChartRecord record) {
    ComputeChart(record);
    // A chart window's record holds window kind 0, so the kind is set after computing to let the
    // record compare equal with shown->record().
    record.windowKind = 0;
    return record;
}

TEST_F(SecondChartTest, TransitsShowTheChartOfTheChosenDayAndPlace) {
    const ChartRecord chart = Chart(1);
    ChartTextWindow* from = Open(chart);
    Run(cmd::kTransits, {{"TRANSITS", [](QWidget* dialog) {
                              // Typing x starts the search, which answers with London because
                              // chooseLondon_ stays true in this test.
                              QTest::keyClicks(Control<QLineEdit>(dialog, "201"), "x");
                              Control<QLineEdit>(dialog, "202")->setText("7/4/94");
                              Ok(dialog);
                          }}});
    ChartTextWindow* shown = NewlyShown(*window_, from);
    ASSERT_NE(shown, nullptr);
    // The clock's time on the chosen date, at the chosen place, named after what it is.
    ChartRecord expected = chart;
    // The hour and minute come from the clock, and the sixth field is 0 in the shown record.
    expected.birthTime = DateTimeBlock{1994, 7, 4, kNow.hour, kNow.minute, 0};
    expected.timeShift = -1.0;  // London's own shift in July
    SetFieldText(expected.locality, "LONDON");
    expected.countryCode = 44;
    expected.areaCode = 0;
    expected.latitude = 51.30;
    expected.longitude = 0.07;
    // The second chart's name is Transits, and its first name joins the person's name and first
    // name, which gives the title Transits Smith Ann.
    SetFieldText(expected.name, "Transits");
    SetFieldText(expected.firstName, "Smith Ann");
    EXPECT_EQ(shown->record(), Computed(expected));
    EXPECT_EQ(shown->windowTitle(), "Transits Smith Ann");
    EXPECT_EQ(Lines(shown)[0], "HEADER Transits Smith Ann");
    EXPECT_EQ(from->record(), chart);  // the window's own chart is left alone

    // Closing the transits window asks nothing.
    ModalScript none({});
    // The chart window sits in its MDI sub-window, its parent, and that parent is what gets
    // closed.
    shown->parentWidget()->close();
    // processEvents lets the close, and any dialog it raises, run before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(none.unexpected().empty());
    // Only the original chart window remains.
    EXPECT_EQ(ChildCount(), 1);
}

TEST_F(SecondChartTest, CompareToDayShowsTheDayUnderItsDateAndTime) {
    ChartTextWindow* from = Open(Chart(0));
    Run(cmd::kCompareToDay, {{"DATETIME", [](QWidget* dialog) {
                                  Control<QLineEdit>(dialog, "101")->setText("12/31/2001");
                                  Control<QLineEdit>(dialog, "102")->setText("23.59");
                                  Ok(dialog);
                              }}});
    ChartTextWindow* shown = NewlyShown(*window_, from);
    ASSERT_NE(shown, nullptr);
    // The title shows the date month first and the time with a colon; the same two texts become
    // the name and the first name.
    EXPECT_EQ(shown->windowTitle(), "12/31/2001 23:59");
    ChartRecord expected = Chart(0);
    expected.birthTime = DateTimeBlock{2001, 12, 31, 23, 59, 0};
    SetFieldText(expected.name, "12/31/2001");
    SetFieldText(expected.firstName, "23:59");
    EXPECT_EQ(shown->record(), Computed(expected));
}

TEST_F(SecondChartTest, CompareTwoChartsShowsTheStoredChartRecomputed) {
    ChartRecord stored = Chart(0);
    SetFieldText(stored.name, "Zed");
    stored.birthTime.year = 1961;
    stored.windowKind = 2;  // stored from an aspects window; shown as a chart all the same
    stored.sidereal = 1;    // its own zodiac is kept
    window_->chartFile().AppendChart(stored);
    ChartTextWindow* from = Open(Chart(1));
    Run(cmd::kCompareTwoCharts, {{"CHOOSECHART", [](QWidget* chooser) {
                                      Control<QListWidget>(chooser, "101")->setCurrentRow(0);
                                      Ok(chooser);
                                  }}});
    ChartTextWindow* shown = NewlyShown(*window_, from);
    ASSERT_NE(shown, nullptr);
    // The title is the stored name Zed followed by the first name Ann.
    EXPECT_EQ(shown->windowTitle(), "Zed Ann");
    // The stored computed part (a bare 0.5 for the Sun) is replaced by the engine's.
    EXPECT_EQ(shown->record(), Computed(stored));
}

TEST_F(SecondChartTest, SolarRevolutionShowsTheSunsReturnAtTheChosenPlace) {
    const ChartRecord chart = Chart(1);
    ChartTextWindow* from = Open(chart);
    Run(cmd::kSolarRevolution, {{"SOLARREVOL", [](QWidget* dialog) {
                                     Control<QLineEdit>(dialog, "101")->setText("44");
                                     // Typing x picks London, yet the shift checked below stays
                                     // the chart's own 8.0 rather than London's.
                                     QTest::keyClicks(Control<QLineEdit>(dialog, "102"), "x");
                                     Ok(dialog);
                                 }}});
    ChartTextWindow* shown = NewlyShown(*window_, from);
    ASSERT_NE(shown, nullptr);
    const ChartRecord& solar = shown->record();
    EXPECT_EQ(shown->windowTitle(), "Solar revolution Smith Ann");
    EXPECT_EQ(FieldText(solar.locality), "LONDON");
    EXPECT_EQ(solar.latitude, 51.30);
    EXPECT_EQ(solar.timeShift, chart.timeShift);
    // In 1994, around the birthday, with the Sun back on its natal longitude within a
    // minute's motion.
    EXPECT_EQ(solar.birthTime.year, 1994);
    EXPECT_EQ(solar.birthTime.month, 3);
    EXPECT_NEAR(solar.birthTime.day, 21, 1);
    const double natalSun = Computed(chart).calc.point[kSun];
    // The tolerance is 0.0005 degree.
    EXPECT_NEAR(solar.calc.point[kSun], natalSun, 0.0005);
    ChartRecord expected = solar;
    // Recomputing a copy and comparing it with the shown record confirms that the shown record is
    // already fully computed for its time and place.
    ComputeChart(expected);
    EXPECT_EQ(solar, expected);  // computed by the engine for that moment and place
}

TEST_F(SecondChartTest, ProgressionShowsOneDayForEachYearOfLife) {
    const ChartRecord chart = Chart(1);  // born 21 March 1950, 6:15, time shift 8.00
    ChartTextWindow* from = Open(chart);
    Run(cmd::kProgression, {{"DATETIME", [](QWidget* dialog) {
                                 Control<QLineEdit>(dialog, "101")->setText("7/4/1994");
                                 Control<QLineEdit>(dialog, "102")->setText("12.00");
                                 Ok(dialog);
                             }}});
    ChartTextWindow* shown = NewlyShown(*window_, from);
    ASSERT_NE(shown, nullptr);
    // 44.29 years of life are 44.29 days after birth (independently computed: 4 May 1950,
    // 21:11:16 universal time for noon at 8.00 on 4 July 1994), shown with the date
    // progressed to as its remark. Noon of 4 July 1994 in Seattle is summer time, 7.00, an
    // hour earlier in universal time, which moves the progressed moment 10 seconds earlier:
    // 21:11:06, written with the second chart's shift as 14:11.
    ChartRecord expected = chart;
    expected.birthTime = DateTimeBlock{1950, 5, 4, 14, 11, 0};
    expected.timeShift = 7.0;
    SetFieldText(expected.name, "Progression");
    SetFieldText(expected.firstName, "Smith Ann");
    // The remark holds the date progressed to, month first, with the month and day padded.
    SetFieldText(expected.remark, " 7/ 4/1994");
    EXPECT_EQ(shown->record(), Computed(expected));
    EXPECT_EQ(shown->windowTitle(), "Progression Smith Ann");
}

TEST_F(SecondChartTest, TransitsListTheirEventsAfterTheHeader) {
    ChartTextWindow* from = Open(Chart(1));
    Run(cmd::kTransits, {{"TRANSITS", [](QWidget* dialog) {
                              Control<QAbstractButton>(dialog, "102")->setChecked(true);  // Moon
                              Ok(dialog);
                          }}});
    ChartTextWindow* shown = NewlyShown(*window_, from);
    ASSERT_NE(shown, nullptr);
    const std::vector<std::string> lines = Lines(shown);
    // The Moon meets every natal point within a month: the window lists its moments.
    const auto exact = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        // A counted line names the Moon after a tab and ends with a tab and exact.
        return line.find("\tMoon ") != std::string::npos && line.ends_with("\texact");
    });
    // More than ten exact moments fit in the one month that the dialog proposes by default.
    EXPECT_GT(exact, 10);
}

// The header line says which ephemeris found the moments: here the workspace's Precise one.
TEST_F(SecondChartTest, TransitsNameTheEphemerisOfTheWorkspace) {
    {
        // preferences.cfg is a relative path, so it is written to the current working folder.
        QFile file(QStringLiteral("preferences.cfg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ephemeris = precise\n");
    }
    // StartWindow is called a second time so that the window starts after the file exists.
    StartWindow();
    ChartTextWindow* from = Open(Chart(1));
    Run(cmd::kTransits, {{"TRANSITS", [](QWidget* dialog) {
                              Control<QAbstractButton>(dialog, "102")->setChecked(true);  // Moon
                              Ok(dialog);
                          }}});
    ChartTextWindow* shown = NewlyShown(*window_, from);
    ASSERT_NE(shown, nullptr);
    const std::vector<std::string> lines = Lines(shown);
    const auto named = [&lines](const char* text) {
        return std::any_of(lines.begin(), lines.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    // Both names are checked, so a header that names both ephemerides also fails.
    EXPECT_TRUE(named("Precise ephemeris"));
    EXPECT_FALSE(named("Classic ephemeris"));
}

TEST_F(SecondChartTest, PrevisionsOpenTheirMomentsAndCompareToFileItsList) {
    ChartTextWindow* from = Open(Chart(1));
    Run(cmd::kPrevisions2, {{"PREVISIONS", [](QWidget* dialog) { Ok(dialog); }}});
    ChartTextWindow* previsions = NewlyShown(*window_, from);
    ASSERT_NE(previsions, nullptr);
    EXPECT_EQ(previsions->windowTitle(), "Previsions Smith Ann");
    // Twelve moments a week apart from the clock's time, each with its totals.
    const std::vector<std::string> lines = Lines(previsions);
    // The first moment is the clock's day and time; 08/31/1990 is eleven weeks of 7 days later (15
    // + 31 + 31 = 77 days), the twelfth moment.
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.starts_with("06/15/1990 14:30\t"); }),
        lines.end());
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.starts_with("08/31/1990 14:30\t"); }),
        lines.end());

    // Born 10 February 1962 at noon: positive 3016, negative -697 with the window's chart.
    ChartRecord stored = Chart(0);
    SetFieldText(stored.name, "Zed");
    stored.birthTime = DateTimeBlock{1962, 2, 10, 12, 0, 0};
    window_->chartFile().AppendChart(stored);
    // A woman's chart, already computed, becomes the active chart window that the file is compared
    // against.
    Open(Computed(Chart(0)));
    Run(cmd::kCompareToFile, {{"COMPAREFILE", [](QWidget* dialog) {
                                   // Both sexes are chosen; 203 and 205 are set to 0 and 204 to
                                   // 800.
                                   Control<QAbstractButton>(dialog, "103")->click();  // both
                                   for (const char* id : {"203", "204", "205"})
                                       Control<QLineEdit>(dialog, id)->setText("0");
                                   Control<QLineEdit>(dialog, "204")->setText("800");
                                   Ok(dialog);
                               }}});
    // The result list is found as a child of the main window through its object name.
    auto* list = window_->findChild<QListWidget*>("CompareFileWindow");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Compare to file Smith Ann");
    ASSERT_EQ(list->count(), 2);  // the heading and Zed
    EXPECT_TRUE(list->item(1)->text().startsWith("Zed")) << list->item(1)->text().toStdString();
    // Activating the line compares the two charts.
    emit list->itemActivated(list->item(1));
    ChartTextWindow* compared = window_->activeChartWindow();
    ASSERT_NE(compared, nullptr);
    EXPECT_EQ(compared->windowTitle(), "Zed Ann");
    const std::vector<std::string> comparison = Lines(compared);
    // The comparison lists the window's chart as person 1, using the same header line that
    // HeaderPersonLine builds.
    EXPECT_NE(std::find(comparison.begin(), comparison.end(), "1: " + HeaderPersonLine(Chart(0))),
              comparison.end());
}

TEST_F(SecondChartTest, MidPointsOpenTheirWindow) {
    ChartTextWindow* from = Open(Chart(1));
    window_->Dispatch(cmd::kMidPoints);
    ChartTextWindow* shown = NewlyShown(*window_, from);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Mid-points Smith Ann");
    // Twelve points used in aspects by default: 66 pairs after the header lines.
    const std::vector<std::string> lines = Lines(shown);
    // A pair line holds both a slash and a tab, and lines naming Julian are left out of the count.
    const auto pairs = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find('/') != std::string::npos && l.find('\t') != std::string::npos &&
               l.find("Julian") == std::string::npos;
    });
    EXPECT_EQ(pairs, 66);
}

TEST_F(SecondChartTest, ADamagedChartGetsAMessageInsteadOfAMoment) {
    ChartRecord damaged = Chart(1);
    // A NaN shift is expected to leave no moment to find, so each command answers OK with the
    // NoMoment box.
    damaged.timeShift = std::numeric_limits<double>::quiet_NaN();
    for (int id : {cmd::kSolarRevolution, cmd::kProgression}) {
        ChartTextWindow* from = Open(damaged);
        // The child count is taken before the command, so the check below can tell whether any
        // window was added.
        const int children = ChildCount();
        const char* dialog = id == cmd::kSolarRevolution ? "SOLARREVOL" : "DATETIME";
        Run(id, {{dialog, [](QWidget* shown) { Ok(shown); }},
                 {"NoMoment", [](QWidget* box) {
                      EXPECT_EQ(BoxText(box), "No moment can be found for this chart.");
                      ClickBoxButton(box, QMessageBox::Ok);
                  }}});
        // No new window is opened, and the damaged chart's window stays active.
        EXPECT_EQ(ChildCount(), children) << id;
        EXPECT_EQ(window_->activeChartWindow(), from) << id;
    }
}

}  // namespace
}  // namespace velmora::testing
