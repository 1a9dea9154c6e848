/*
 * Drives the chart dialog and the chart chooser through scripted modal sessions. A ModalScript
 * answers each dialog or message box by its object name, in the order listed, and ClickLater
 * presses a button once the modal loop is running, so the static NewChart, EditChart and
 * ChooseChart calls return as a user's answers would make them. Record and Services give each test
 * the same record and a time-shift service whose answer and certainty the test picks. Tests find
 * controls by object name, check what is shown, and check what the record holds after OK, Cancel
 * or a refusal that reopens the dialog.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>

#include "QtTestEnvironment.h"
#include "charts/ui/ChartChooser.h"
#include "charts/ui/ChartDialog.h"
#include "engine/text/FileError.h"
#include "engine/text/TextUtil.h"
#include "settings/Options.h"

namespace velmora::testing {
namespace {

// Every field a test checks afterwards has a known value, so a fresh copy can be compared to prove
// that a cancelled dialog left the record unchanged. The seconds 12 are never typed, so they show
// which parts of the date block the dialog rewrites.
ChartRecord Record() {
    ChartRecord record;
    SetFieldText(record.name, "Smith");
    SetFieldText(record.locality, "SEATTLE");
    record.birthTime = DateTimeBlock{1990, 6, 15, 14, 30, 12};
    record.countryCode = 1;
    record.areaCode = 206;
    record.longitude = 122.2;
    record.latitude = 47.37;
    return record;
}

// Country code 1 names "USA" and any other code an empty name. The shift finder ignores the record
// and returns the given shift. When it is not certain, the reason is set to estimated, which leads
// to the "AdjustmentNotFound" box on OK.
ChartDialogServices Services(bool certain = true, double shift = 8.0) {
    ChartDialogServices services;
    services.countryName = [](int code) { return code == 1 ? std::string("USA") : std::string(); };
    services.findTimeShift = [certain, shift](const ChartRecord&) {
        TimeShiftFinding finding;
        finding.shift = shift;
        finding.certain = certain;
        if (!certain) finding.reason = TimeShiftReason::kEstimated;
        return finding;
    };
    return services;
}

// Reads a control whether it is an editable field or a label, so one loop can collect both kinds
// by id.
QString TextOf(QWidget* dialog, const char* id) {
    if (auto* edit = Control<QLineEdit>(dialog, id)) return edit->text();
    return Control<QLabel>(dialog, id)->text();
}

// The record passed in holds only a sex and a stale name. The dialog clears the name, takes the
// locality and place from the options' defaults, and takes the date and time from the clock.
TEST(ChartDialogTest, ShowsTheRecordAndTheDefaultLocality) {
    Options options;
    SetDefaults(options, "/tmp");
    // The date is shown month first, with day and month padded to two places by a space. The time
    // is shown to the minute only.
    const LocalClock clock = [] {
        using namespace std::chrono;
        return local_days{year{2026} / March / 7} + hours{14} + minutes{30} + seconds{12};
    };
    ChartRecord record;
    record.sex = 1;
    SetFieldText(record.name, "left over");
    std::map<std::string, QString> shown;
    // Everything is read inside the callback because the dialog exists only while NewChart's modal
    // loop runs.
    ModalScript script({{"NEWCHART", [&](QWidget* dialog) {
                             for (const char* id : {"101", "106", "107", "108", "109", "110", "111",
                                                    "112", "113", "114", "201"})
                                 shown[id] = TextOf(dialog, id);
                             shown["105"] =
                                 Control<QRadioButton>(dialog, "105")->isChecked() ? "checked" : "";
                             shown["title"] = dialog->windowTitle();
                             // Pressing "2" cancels, which is why NewChart returns false below
                             // even though the record was filled.
                             ClickLater(Control<QPushButton>(dialog, "2"));
                         }}});
    EXPECT_FALSE(ChartDialog::NewChart(record, options, Services(), clock, nullptr));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shown["title"], "New");
    EXPECT_EQ(shown["101"], "");  // the record starts from zero
    EXPECT_EQ(shown["105"], "checked");
    EXPECT_EQ(shown["106"], "SEATTLE");
    EXPECT_EQ(shown["107"], " 122.20");  // width 7, 2 decimals
    EXPECT_EQ(shown["108"], " 47.37");
    EXPECT_EQ(shown["109"], "1");
    EXPECT_EQ(shown["110"], "0");
    EXPECT_EQ(shown["111"], "USA");
    EXPECT_EQ(shown["112"], " 3/ 7/2026");
    EXPECT_EQ(shown["113"], "14:30");
    EXPECT_EQ(shown["114"], "auto");
    EXPECT_EQ(shown["201"], "Date mm/dd/yyyy ");
    // The record was filled although the dialog was cancelled; the caller discards it.
    EXPECT_EQ(record.birthTime.weekday, 12);  // the clock's seconds
}

// Confirms the dialog with a date and a time typed; the messages shown on the way are
// collected and answered with OK, then Cancel ends a dialog that stayed open.
struct Outcome {
    bool accepted{false};
    std::vector<std::string> messages;  // "caption|text"
    // Starts as Record() and holds whatever EditChart left in it.
    ChartRecord record;
};

// Three mechanisms cooperate. The script types the texts and presses OK. A 300 ms timer rejects
// the dialog if a refused check has brought it back. A 5 ms poll answers any message box with OK,
// because whether a box appears depends on the case.
Outcome Confirm(int dateOrder, const QString& date, const QString& time) {
    Outcome outcome;
    outcome.record = Record();
    auto answer = [&outcome](QWidget* box) {
        outcome.messages.push_back((box->windowTitle() + "|" + BoxText(box)).toStdString());
        ClickBoxButton(box, QMessageBox::Ok);
    };
    bool refused = false;
    ModalScript script({{"NEWCHART", [&](QWidget* dialog) {
                             Control<QLineEdit>(dialog, "112")->setText(date);
                             Control<QLineEdit>(dialog, "113")->setText(time);
                             ClickLater(Control<QPushButton>(dialog, "1"));
                             // When a check refuses, the dialog comes back: cancel it then.
                             QTimer::singleShot(300, dialog, [dialog, &refused] {
                                 refused = true;
                                 // Rejecting makes EditChart return false, which is what the
                                 // refused cases expect.
                                 static_cast<QDialog*>(dialog)->reject();
                             });
                         }}});
    // Messages may or may not come; the script answers any that do.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The property marks a box already answered, so a box still showing on the next tick is
        // not clicked again.
        if (box != nullptr && !box->property("answered").toBool()) {
            box->setProperty("answered", true);
            answer(box);
        }
    });
    poll.start();
    // The poll and the timers fire inside EditChart's modal loop; the call returns only when the
    // dialog closes.
    outcome.accepted = ChartDialog::EditChart(outcome.record, dateOrder, Services(), nullptr);
    (void)refused;
    return outcome;
}

// The cases cover leap years. 1996 is a leap year and 1997 is not. 1900 and 2100 are century years
// that are not leap years. 2000 is a leap year but has no 30 February. Day 0, 31 April and month
// 13 are also refused. Two-digit years such as 90 are read as 1990. Times run from 0.00 to 23.59,
// so 24.00 and minute 60 are refused. The caption's format text follows the date order chosen.
TEST(ChartDialogTest, ChecksDatesAndTimesInBothOrders) {
    struct Case {
        int order;
        const char* date;
        const char* time;
        const char* message;  // "" when accepted
        int year{0}, month{0}, day{0};
    };
    const Case cases[] = {
        {kDayFirst, "29/2/1996", "12.00", "", 1996, 2, 29},
        {kDayFirst, "29/2/1997", "12.00", "Date incorrect|dd/mm/yy(yy)"},
        {kDayFirst, "30/2/2000", "12.00", "Date incorrect|dd/mm/yy(yy)"},
        {kDayFirst, "0/2/1996", "12.00", "Date incorrect|dd/mm/yy(yy)"},
        {kDayFirst, "31/4/1990", "12.00", "Date incorrect|dd/mm/yy(yy)"},
        {kMonthFirst, "4/31/1990", "12.00", "Date incorrect|mm/dd/yy(yy)"},
        {kMonthFirst, "13/1/1990", "12.00", "Date incorrect|mm/dd/yy(yy)"},
        {kDayFirst, "1/13/1990", "12.00", "Date incorrect|dd/mm/yy(yy)"},
        {kDayFirst, "29/2/1900", "12.00", "Date incorrect|dd/mm/yy(yy)"},
        {kMonthFirst, "2/29/2100", "12.00", "Date incorrect|mm/dd/yy(yy)"},
        {kDayFirst, "15/6/90", "12.00", "", 1990, 6, 15},
        {kMonthFirst, "6/15/90", "0.00", "", 1990, 6, 15},
        {kMonthFirst, "6/15/1990", "23.59", "", 1990, 6, 15},
        {kMonthFirst, "6/15/1990", "24.00", "Time incorrect|hh.mm"},
        {kDayFirst, "15/6/1990", "12.60", "Time incorrect|hh.mm"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Confirm(c.order, c.date, c.time);
        // An empty message marks a case expected to be accepted without any box.
        const bool accepted = std::string(c.message).empty();
        EXPECT_EQ(outcome.accepted, accepted) << c.date << " " << c.time;
        if (accepted) {
            EXPECT_TRUE(outcome.messages.empty()) << c.date;
            EXPECT_EQ(outcome.record.birthTime.year, c.year) << c.date;
            EXPECT_EQ(outcome.record.birthTime.month, c.month) << c.date;
            EXPECT_EQ(outcome.record.birthTime.day, c.day) << c.date;
        } else {
            EXPECT_EQ(outcome.messages, std::vector<std::string>{c.message}) << c.date;
            EXPECT_EQ(outcome.record, Record()) << c.date;  // cancelled: unchanged
        }
    }
}

// A colon is accepted as well as a dot in the time. The seconds 12 from Record survive, which
// shows that only year, month, day, hour and minute are written.
TEST(ChartDialogTest, ConfirmingWritesTheFiveDateAndTimeFieldsOnly) {
    const Outcome outcome = Confirm(kMonthFirst, "1/2/2003", "4:05");
    ASSERT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.record.birthTime, (DateTimeBlock{2003, 1, 2, 4, 5, 12}));
    EXPECT_DOUBLE_EQ(outcome.record.timeShift, 8.0);  // "auto", covered by the tables
}

// The service answers uncertain with -5.3. The first OK shows a box with an empty caption, then
// the dialog reopens with "-5.30" in the shift field. The second OK accepts that value.
TEST(ChartDialogTest, AutoShiftNotFoundShowsTheEstimateAndASecondOkTakesIt) {
    ChartRecord record = Record();
    std::vector<QString> seen;
    ModalScript script(
        {{"NEWCHART", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "1")); }},
         {"AdjustmentNotFound",
          [&](QWidget* box) {
              seen.push_back(box->windowTitle() + "|" + BoxText(box));
              ClickBoxButton(box, QMessageBox::Ok);
          }},
         {"NEWCHART", [&](QWidget* dialog) {
              seen.push_back(Control<QLineEdit>(dialog, "114")->text());
              ClickLater(Control<QPushButton>(dialog, "1"));
          }}});
    EXPECT_TRUE(ChartDialog::EditChart(record, kMonthFirst, Services(false, -5.3), nullptr));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen, (std::vector<QString>{"|Adjustment not found", "-5.30"}));
    EXPECT_DOUBLE_EQ(record.timeShift, -5.3);
}

// Seattle's shifts as the tables give them: summer time from April to October.
TimeShiftFinding SeattleShift(const ChartRecord& record) {
    TimeShiftFinding finding;
    finding.zoneName = "America/Los_Angeles";
    const bool summer = record.birthTime.month >= 4 && record.birthTime.month <= 10;
    finding.summerTime = summer;
    finding.shift = summer ? 7.0 : 8.0;
    return finding;
}

// The provenance line follows each edit of the date or shift field without OK being pressed.
// Record's June date gives summer 7.00 and December gives standard 8.00. An impossible month
// empties the line, and so does any typed shift.
TEST(ChartDialogTest, ProvenanceLineFollowsTheDateAndTheShiftField) {
    ChartDialogServices services = Services();
    services.findTimeShift = SeattleShift;
    // Built directly instead of through EditChart, so fields can be set and the label read without
    // a modal loop.
    ChartDialog dialog(Record(), kMonthFirst, services);
    auto* line = Control<QLabel>(&dialog, "115");
    EXPECT_EQ(line->text(), QStringLiteral("America/Los_Angeles, summer time, 7.00"));
    Control<QLineEdit>(&dialog, "112")->setText("12/15/1990");
    EXPECT_EQ(line->text(), QStringLiteral("America/Los_Angeles, standard time, 8.00"));
    Control<QLineEdit>(&dialog, "112")->setText("13/15/1990");  // no such date: no line
    EXPECT_EQ(line->text(), QString());
    Control<QLineEdit>(&dialog, "112")->setText("12/15/1990");
    Control<QLineEdit>(&dialog, "114")->setText("-1.00");  // a typed shift has no source
    EXPECT_EQ(line->text(), QString());
}

// For a skipped or a repeated hour, the finder reports both shifts. The "ClockChangeHour" box
// states them. After OK the dialog reopens holding the first shift and a line naming both, and the
// second OK keeps the first shift.
TEST(ChartDialogTest, SkippedAndRepeatedHoursAskWithBothShifts) {
    struct Case {
        const char* name;
        TimeShiftReason reason;
        std::vector<double> shifts;
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        {"skipped",
         TimeShiftReason::kSkippedHour,
         {8.0, 7.0},
         "This local time did not exist: the clocks were put forward over it. The shift was 8.00 "
         "before the change and 7.00 after it.",
         "Skipped hour: 8.00 before the change, 7.00 after"},
        {"repeated",
         TimeShiftReason::kRepeatedHour,
         {7.0, 8.0},
         "This local time happened twice: the clocks were put back over it. The shift is 7.00 "
         "the first time and 8.00 the second.",
         "Repeated hour: 7.00 before the change, 8.00 after"},
    };
    for (const Case& c : cases) {
        ChartDialogServices services = Services();
        // Captures the case by reference; the lambda is used only within this iteration.
        services.findTimeShift = [&c](const ChartRecord&) {
            TimeShiftFinding finding;
            finding.shift = c.shifts[0];
            finding.certain = false;
            finding.reason = c.reason;
            finding.shifts = c.shifts;
            return finding;
        };
        ChartRecord record = Record();
        std::vector<QString> seen;
        ModalScript script(
            {{"NEWCHART", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "1")); }},
             {"ClockChangeHour",
              [&](QWidget* box) {
                  seen.push_back(BoxText(box));
                  ClickBoxButton(box, QMessageBox::Ok);
              }},
             {"NEWCHART", [&](QWidget* dialog) {
                  // The dialog stays open with the shift before the change and its source.
                  seen.push_back(Control<QLineEdit>(dialog, "114")->text());
                  seen.push_back(Control<QLabel>(dialog, "115")->text());
                  ClickLater(Control<QPushButton>(dialog, "1"));
              }}});
        EXPECT_TRUE(ChartDialog::EditChart(record, kMonthFirst, services, nullptr)) << c.name;
        EXPECT_TRUE(script.done()) << c.name;
        // The shift field shows two decimals, so 8.0 reads "8.00".
        EXPECT_EQ(seen, (std::vector<QString>{QString::fromLatin1(c.message),
                                              QString::number(c.shifts[0], 'f', 2),
                                              QString::fromLatin1(c.line)}))
            << c.name;
        EXPECT_DOUBLE_EQ(record.timeShift, c.shifts[0]) << c.name;
    }
}

// The finder throws instead of answering. The error box shows the error's caption and codes, the
// dialog reopens, and a typed shift bypasses the finder, so the second OK succeeds with -1.
TEST(ChartDialogTest, MissingTimeTablesAreReportedAndTheDialogStaysOpen) {
    ChartDialogServices services = Services();
    services.findTimeShift = [](const ChartRecord&) -> TimeShiftFinding {
        throw FileError(FileErrorCode::kFileNotFound, 812);
    };
    ChartRecord record = Record();
    std::vector<QString> seen;
    ModalScript script(
        {{"NEWCHART", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "1")); }},
         {"FileError",
          [&](QWidget* box) {
              seen.push_back(box->windowTitle() + "|" + BoxText(box));
              ClickBoxButton(box, QMessageBox::Ok);
          }},
         {"NEWCHART", [](QWidget* dialog) {
              // A shift typed by hand needs no table.
              Control<QLineEdit>(dialog, "114")->setText("-1.00");
              ClickLater(Control<QPushButton>(dialog, "1"));
          }}});
    EXPECT_TRUE(ChartDialog::EditChart(record, kMonthFirst, services, nullptr));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen, std::vector<QString>{"File not found|Error 2 812"});
    EXPECT_DOUBLE_EQ(record.timeShift, -1.0);
}

// Values that came from damaged files (options, tables) or were pasted are refused on OK with
// a message, and the dialog stays open.
TEST(ChartDialogTest, ValuesNoTypedEntryCouldGiveAreRefused) {
    // Each case either damages the record before the dialog opens or types into it. The named box
    // refuses the OK, and the reopened dialog is then cancelled, so EditChart returns false.
    const struct {
        const char* name;
        const char* box;
        std::function<void(ChartRecord&)> damage;
        std::function<void(QWidget*)> type;
        double autoShift;
    } cases[] = {
        {"a line break pasted into the name", "ControlCharacters", [](ChartRecord&) {},
         [](QWidget* dialog) { Control<QLineEdit>(dialog, "101")->setText("Two\nlines"); }, 8.0},
        {"a default place of latitude NaN", "PlaceOutOfRange",
         [](ChartRecord& record) { record.latitude = std::nan(""); }, [](QWidget*) {}, 8.0},
        {"a locality latitude of 9999.99", "PlaceOutOfRange",
         [](ChartRecord& record) { record.latitude = 9999.99; }, [](QWidget*) {}, 8.0},
        {"a time table shift of 150 hours", "ShiftOutOfRange", [](ChartRecord&) {},
         [](QWidget* dialog) { Control<QLineEdit>(dialog, "114")->setText("auto"); }, 150.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartRecord record = Record();
        // Applied before the dialog opens, the way a value read from a damaged file would arrive.
        c.damage(record);
        bool refused = false;
        ModalScript script(
            {{"NEWCHART",
              [&](QWidget* dialog) {
                  c.type(dialog);
                  ClickLater(Control<QPushButton>(dialog, "1"));
              }},
             {c.box,
              [&](QWidget* box) {
                  refused = true;
                  ClickBoxButton(box, QMessageBox::Ok);
              }},
             {"NEWCHART", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "2")); }}});
        EXPECT_FALSE(
            ChartDialog::EditChart(record, kMonthFirst, Services(true, c.autoShift), nullptr));
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(refused);
    }
}

// The shift field drops characters that belong neither to a number nor to the word "auto", and
// each text field has a fixed maximum length.
TEST(ChartDialogTest, TimeShiftFieldTakesOnlyNumberAndAutoCharacters) {
    ChartDialog dialog(Record(), kMonthFirst, Services());
    auto* shift = Control<QLineEdit>(&dialog, "114");
    shift->clear();
    // Typing "x-1.5b" leaves "-1.5": the leading x and the trailing b are dropped.
    QTest::keyClicks(shift, "x-1.5b");
    EXPECT_EQ(shift->text(), QStringLiteral("-1.5"));
    shift->clear();
    QTest::keyClicks(shift, "autox");
    EXPECT_EQ(shift->text(), QStringLiteral("auto"));
    auto* name = Control<QLineEdit>(&dialog, "101");
    EXPECT_EQ(name->maxLength(), 20);
    EXPECT_EQ(Control<QLineEdit>(&dialog, "106")->maxLength(), 29);
    EXPECT_EQ(Control<QLineEdit>(&dialog, "112")->maxLength(), 11);
    EXPECT_EQ(Control<QLineEdit>(&dialog, "113")->maxLength(), 5);
}

// The code page holds letters Latin-1 lacks (the euro sign 0x80, the OE ligature 0x8C, the per
// mille sign 0x89): typed, they go into the record as those bytes, and they come back into the
// fields as the same letters.
TEST(ChartDialogTest, CodePageLettersBeyondLatin1AreStoredAndShownBack) {
    ChartRecord record = Record();
    QStringList shownBack;
    ModalScript script({{"NEWCHART",
                         [](QWidget* dialog) {
                             auto* name = Control<QLineEdit>(dialog, "101");
                             name->clear();
                             // TypeText sends the characters as key events, so they pass through
                             // the field's input handling as a user's typing would.
                             TypeText(name, QStringLiteral("€uro"));
                             TypeText(Control<QLineEdit>(dialog, "102"), QStringLiteral("Œuvre"));
                             TypeText(Control<QLineEdit>(dialog, "103"), QStringLiteral("5‰"));
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }},
                        {"NEWCHART", [&](QWidget* dialog) {
                             for (const char* id : {"101", "102", "103"})
                                 shownBack.push_back(Control<QLineEdit>(dialog, id)->text());
                             ClickLater(Control<QPushButton>(dialog, "2"));
                         }}});
    ASSERT_TRUE(ChartDialog::EditChart(record, kMonthFirst, Services(), nullptr));
    EXPECT_EQ(FieldText(record.name), "\x80uro");
    EXPECT_EQ(FieldText(record.firstName), "\x8Cuvre");
    EXPECT_EQ(FieldText(record.remark), "5\x89");
    // The second session only reads the fields back and cancels, so it returns false and leaves
    // the record as the first session stored it.
    EXPECT_FALSE(ChartDialog::EditChart(record, kMonthFirst, Services(), nullptr));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shownBack.join(QLatin1Char('|')).toStdString(), "€uro|Œuvre|5‰");
}

// ChooseChart returns the selected row on OK and -1 on Cancel. The list starts on row 0.
TEST(ChartDialogTest, ChooserListsKeysAndReturnsThePosition) {
    // The key is padded with 12 zero bytes, and the list shows its text only up to the first zero.
    const std::string key(std::string("SMITH ANN ") + std::string(12, '\0'));
    const std::vector<std::string> entries = {key, "JONES BOB LONGER REMARK"};
    ChartChooser chooser(entries);
    EXPECT_EQ(chooser.objectName(), QStringLiteral("CHOOSECHART"));
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Choose a chart"));
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("101"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("SMITH ANN "));
    // Entries are shown whole up to their zero fill (the Load list adds date and place).
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("JONES BOB LONGER REMARK"));
    EXPECT_EQ(list->currentRow(), 0);

    ModalScript script(
        {{"CHOOSECHART",
          [](QWidget* dialog) {
              auto* items = dialog->findChild<QListWidget*>(QStringLiteral("101"));
              items->setCurrentRow(1);
              ClickLater(Control<QPushButton>(dialog, "1"));
          }},
         {"CHOOSECHART", [](QWidget* dialog) { ClickLater(Control<QPushButton>(dialog, "2")); }}});
    EXPECT_EQ(ChartChooser::ChooseChart(entries, nullptr), 1);
    EXPECT_EQ(ChartChooser::ChooseChart(entries, nullptr), -1);
    EXPECT_TRUE(script.done());
}

}  // namespace
}  // namespace velmora::testing
