/*
 * Exercises the localities browser and the chart dialog's locality lookup through their widgets,
 * on DBF tables written into a temporary folder. The LocalitiesBrowserTest fixture writes a
 * hundred sorted towns, T000 to T099, plus a three-country table. It opens a LocalitiesBrowser on
 * a CityTable together with an index the browser updates, so scrolling, selection and OK are read
 * back through that index and through the table's stored records. Modal dialogs are answered by
 * ModalScript steps keyed by each dialog's object name, in the order listed. LocalitiesCommandTest
 * then drives the whole main window on three towns, and the last test runs the browser on a copy
 * of the shipped table.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>

#include "../places/DbfFixture.h"
#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "engine/text/Cp1252.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"
#include "places/ui/LocalitiesBrowser.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

// Field widths of the city records: 10 + 4 + 3 + 6 + 7 + 6 = 36 characters, which Town fills
// exactly, so each record string lands on its field boundaries.
const std::vector<FieldSpec> kCityFields = {{"NAME", 10},    {"COUNTRY", 4},   {"AREA", 3},
                                            {"LATITUDE", 6}, {"LONGITUDE", 7}, {"POPULATION", 6}};

// A town of country 44 (a code the countries table lacks for T075), all fields as stored.
std::string Town(const std::string& name, const char* code = "  44",
                 const char* rest = "  0 51.30   0.10  1000") {
    // resize both pads a short name with blanks and cuts a longer one to 10, so the code always
    // starts at character 10; `rest` must hold the 22 characters of area, latitude, longitude and
    // population.
    std::string text = name;
    text.resize(10, ' ');
    return text + code + rest;
}

// Gives names such as T007 or T075: the three zero-padded digits keep the names in record order
// when sorted, and the 8-byte buffer holds the 4 characters plus the terminator.
std::string Numbered(int i) {
    char name[8];
    std::snprintf(name, sizeof name, "T%03d", i);
    return name;
}

// Towns T000 .. T099, sorted.
std::vector<std::string> HundredTowns() {
    std::vector<std::string> towns;
    // Record 75 alone gets code 99, which Countries() does not list, so its line shows a blank
    // country column; every other town is country 44.
    for (int i = 0; i < 100; ++i) towns.push_back(Town(Numbered(i), i == 75 ? "  99" : "  44"));
    return towns;
}

// The country names are 20 wide, so the 17 blanks of an unknown code stand out.
std::string Countries() {
    // The codes 33, 44 and 61 are right-aligned in 4 characters, matching the COUNTRY field of the
    // city records.
    return MakeDbf({{"CODE", 4}, {"NAME", 20}},
                   {"  33France", "  44United Kingdom", "  61Australia"});
}

// Types from the event loop, so that a dialog the typing opens is not run inside a script step;
// a "\r" at the end presses Enter.
void TypeLater(QLineEdit* edit, const char* text) {
    // The edit is the timer's context, so nothing is typed if the edit is destroyed first; `text`
    // is captured as a pointer and must outlive the timer, as the string literals passed here do.
    QTimer::singleShot(0, edit, [edit, text] {
        QString typed = QString::fromLatin1(text);
        // A trailing carriage return is cut off and sent as a Return key after the other
        // characters, so lon followed by a carriage return types l, o, n and then presses Return.
        const bool enter = typed.endsWith(QLatin1Char('\r'));
        if (enter) typed.chop(1);
        QTest::keyClicks(edit, typed);
        if (enter) QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Acts from the event loop once `closed` is gone. The chart dialog is modal again as soon as the
// browser is hidden, but the browser lives on the stack of the code that shows it, and only once
// it is destroyed has that code refilled the dialog's locality field.
void AfterClosed(QPointer<QWidget> closed, QWidget* context, std::function<void()> action) {
    // QPointer turns null when its widget is destroyed, so this polls every 5 ms until then; an
    // already null pointer runs the action at once, and destroying `context` stops the polling.
    if (closed) {
        QTimer::singleShot(5, context, [=] { AfterClosed(closed, context, action); });
        return;
    }
    action();
}

// The browser's list of locality lines is its child named 101.
QListWidget* List(QWidget* browser) { return Control<QListWidget>(browser, "101"); }

std::vector<std::string> Names(QListWidget* list) {
    std::vector<std::string> names;
    for (int row = 0; row < list->count(); ++row) {
        // Only the first 4 characters of each line are kept, enough to tell T000 to T099 apart;
        // longer names come back cut, so LONDON reads LOND.
        names.push_back(list->item(row)->text().left(4).toStdString());
    }
    return names;
}

// Both ends are included: Range(70, 99) gives the 30 names T070 to T099.
std::vector<std::string> Range(int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(Numbered(i));
    return names;
}

class LocalitiesBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both files exist before CityTable is built on the folder, and the table lives as long as
        // the fixture, so a browser and the checks read the same records.
        dir.Write(kCityFileName, MakeDbf(kCityFields, HundredTowns()));
        dir.Write(kCountryFileName, Countries());
        table = std::make_unique<CityTable>(dir.dataDir());
    }
    // A browser on the table from `start`, shown without a modal loop of its own.
    std::unique_ptr<LocalitiesBrowser> Open(int32_t start) {
        // `index` is a fixture member handed to the browser; the tests read it afterwards to see
        // which record scrolling or OK left there.
        index = start;
        auto browser = std::make_unique<LocalitiesBrowser>(*table, index, dir.dataDir());
        browser->show();
        return browser;
    }
    // Reads one raw field of a stored record with its padding, e.g. the 10-character name.
    std::string Stored(int32_t record, int field) { return table->GetField(record, field); }

    TempDir dir;
    std::unique_ptr<CityTable> table;
    int32_t index{0};
};

TEST_F(LocalitiesBrowserTest, OpensAtTheStartRecordAndScrollingMovesTheWindow) {
    auto browser = Open(70);
    QListWidget* list = List(browser.get());
    auto* scrollBar = Control<QScrollBar>(browser.get(), "105");
    EXPECT_EQ(browser->objectName(), "DATAFILE");
    EXPECT_EQ(browser->windowTitle(), "Localities");
    EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());
    EXPECT_EQ(scrollBar->minimum(), 0);
    EXPECT_EQ(scrollBar->maximum(), 100);  // the record count itself
    EXPECT_EQ(scrollBar->value(), 70);
    // From record 70 only 30 records remain, so the window holds fewer lines than usual.
    EXPECT_EQ(Names(list), Range(70, 99));
    EXPECT_EQ(list->currentRow(), 0);
    // Name, area code, country name and population with their padding; an unknown country
    // code shows 17 blanks.
    EXPECT_EQ(list->item(0)->text().toStdString(), "T070         0 United Kingdom         1000");
    EXPECT_EQ(list->item(5)->text().toStdString(),
              "T075         0 " + std::string(17, ' ') + "   1000");

    // Moving the thumb outside the window rereads it from the new value: 10 shows records 10 to
    // 60, 51 lines, with the first one current.
    scrollBar->setValue(10);
    EXPECT_EQ(index, 10);
    EXPECT_EQ(Names(list), Range(10, 60));
    EXPECT_EQ(list->currentRow(), 0);
    // Within the window the line is selected and nothing is reread.
    QListWidgetItem* line20 = list->item(20);
    // 30 lies inside the window 10..60, so the browser only selects row 30 - 10 = 20.
    scrollBar->setValue(30);
    EXPECT_EQ(list->currentRow(), 20);
    EXPECT_EQ(list->item(20), line20);
    // OK accepts and leaves the record of the selected line, 30, in index.
    ClickLater(Control<QPushButton>(browser.get(), "1"));
    QTest::qWait(20);
    EXPECT_EQ(browser->result(), QDialog::Accepted);
    EXPECT_EQ(index, 30);
}

TEST_F(LocalitiesBrowserTest, OkGivesTheSelectedRecordOrMinusOneAndCancelLeavesTheRecord) {
    struct Case {
        const char* name;
        const char* text;  // typed, the browser starts at its first match (a name that only
                           // one locality has would be taken without the browser)
        int clickRow;      // -1: leave the selection as it is
        const char* button;
        bool chosen;
        const char* locality;
    };
    const Case cases[] = {
        {"typed name", "t04", -1, "1", true, "T040"},
        {"clicked line", "t04", 3, "1", true, "T003"},
        {"past the end, nothing selected", "U", -1, "1", false, "SEATTLE"},
        {"cancel", "t04", 3, "2", false, "SEATTLE"},
    };
    for (const Case& c : cases) {
        ChartRecord record;
        // The record starts at SEATTLE and 47.37 so the checks show whether the browser overwrote
        // it.
        SetFieldText(record.locality, "SEATTLE");
        record.latitude = 47.37;
        // -2 matches no expected value, so a script step that never ran fails the check below.
        int32_t start = -2;
        ModalScript script({{"DATAFILE", [&](QWidget* browser) {
                                 QListWidget* list = List(browser);
                                 start =
                                     static_cast<LocalitiesBrowser*>(browser)->list().FirstShown();
                                 if (c.clickRow >= 0) list->setCurrentRow(c.clickRow);
                                 ClickLater(Control<QPushButton>(browser, c.button));
                             }}});
        // A null parent; the function returns whether a locality was taken and writes it into the
        // record only then.
        EXPECT_EQ(ChooseLocalityInBrowser(nullptr, dir.dataDir(), c.text, record), c.chosen)
            << c.name;
        EXPECT_TRUE(script.done()) << c.name;
        EXPECT_EQ(FieldText(record.locality), c.locality) << c.name;
        // Every T town lies at 51.30, so a chosen one overwrites 47.37; with nothing chosen the
        // preset stays.
        EXPECT_DOUBLE_EQ(record.latitude, c.chosen ? 51.30 : 47.37) << c.name;
        // For t04 the window still begins at record 0, so clicked row 3 is T003; U sorts after
        // every T name, so the window starts at 100, past the last record, with nothing selected.
        EXPECT_EQ(start, c.text[0] == 'U' ? 100 : 0) << c.name;
    }
}

TEST_F(LocalitiesBrowserTest, NewTownStoresSignedCoordinatesAndSelectsTheNewRecord) {
    auto browser = Open(0);
    // Row 7 is selected before New so the checks below show the selection moving to the new
    // record.
    List(browser.get())->setCurrentRow(7);
    std::map<std::string, QString> shown;
    ModalScript script({{"CITYFILENEW", [&](QWidget* dialog) {
                             shown["title"] = dialog->windowTitle();
                             shown["101"] = Control<QLineEdit>(dialog, "101")->text().trimmed();
                             shown["104"] = Control<QLineEdit>(dialog, "104")->text();
                             shown["102"] = Control<QComboBox>(dialog, "102")->currentText();
                             Control<QLineEdit>(dialog, "101")->setText("T0305 NEW");
                             // Index 2 is the third of the countries 33, 44 and 61, so the record
                             // stores 61.
                             Control<QComboBox>(dialog, "102")->setCurrentIndex(2);
                             Control<QLineEdit>(dialog, "103")->setText("2");
                             Control<QLineEdit>(dialog, "104")->setText("33.52");
                             Control<QRadioButton>(dialog, "106")->setChecked(true);  // South
                             Control<QLineEdit>(dialog, "107")->setText("151.12");
                             Control<QRadioButton>(dialog, "108")->setChecked(true);  // East
                             Control<QLineEdit>(dialog, "110")->setText("4000");
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }}});
    // Button 102 of the browser opens the new-town dialog that the script fills.
    Control<QPushButton>(browser.get(), "102")->click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shown["title"], "New town");
    EXPECT_EQ(shown["101"], "");
    EXPECT_EQ(shown["104"], "0.00");
    EXPECT_EQ(shown["102"], "");  // a blank country field selects no country

    // "T0305 NEW" sorts between T030 and T031; area code and population are right-aligned.
    ASSERT_EQ(table->RecordCount(), 101);
    // South and East are stored as minus signs: 33.52 S becomes -33.52 and 151.12 E becomes
    // -151.12, each right-aligned in its 6- or 7-character field.
    EXPECT_EQ(table->ReadRecord(31), "T0305 NEW   61  2-33.52-151.12  4000");
    // The new record's line is selected; the window was not reread, so the line still shows
    // the record that was there before.
    QListWidget* list = List(browser.get());
    // Row 31 is record 31 because the window starts at record 0.
    EXPECT_EQ(list->currentRow(), 31);
    EXPECT_EQ(list->item(31)->text().left(4), "T031");
    EXPECT_EQ(browser->list().SelectedRecord(), 31);
}

TEST_F(LocalitiesBrowserTest, ACoordinateTooWideForItsFieldKeepsTheDialogOpen) {
    auto browser = Open(0);
    ModalScript script({{"CITYFILENEW",
                         [&](QWidget* dialog) {
                             Control<QLineEdit>(dialog, "101")->setText("T0005");
                             // A latitude past 90 is refused by the range check before it could be
                             // written.
                             Control<QLineEdit>(dialog, "104")->setText("99999");
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }},
                        {"Validator", [&](QWidget* box) { ClickBoxButton(box, QMessageBox::Ok); }},
                        {"CITYFILENEW", [&](QWidget* dialog) {
                             // The refused dialog shows again under the same name, and this second
                             // step finishes it with a latitude in range.
                             Control<QLineEdit>(dialog, "104")->setText("9.5");
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }}});
    Control<QPushButton>(browser.get(), "102")->click();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(table->RecordCount(), 101);
    // T0005 sorts after T000 and before T001, so the town lands at record 1.
    EXPECT_EQ(Stored(1, kCityName), "T0005     ");
    // 9.5 is written with two decimals, right-aligned in the 6-character latitude field.
    EXPECT_EQ(Stored(1, kCityLatitude), "  9.50");
}

TEST_F(LocalitiesBrowserTest, ModifyShowsTheStoredTownAndWritesItWithoutRedrawing) {
    // Record 12 becomes a southern, eastern town of country 61 before the browser opens, so the
    // dialog has signs and a known country to show.
    table->WriteRecord(12, Town("T012", "  61", "  2-33.52-151.12  4000"));
    auto browser = Open(0);
    QListWidget* list = List(browser.get());
    // The line is taken before Modify so the final check shows the list kept it.
    const QString before = list->item(12)->text();
    list->setCurrentRow(12);
    std::map<std::string, QString> shown;
    ModalScript script({{"CITYFILENEW", [&](QWidget* dialog) {
                             for (const char* id : {"101", "103", "104", "107", "110"}) {
                                 shown[id] = Control<QLineEdit>(dialog, id)->text();
                             }
                             shown["102"] = Control<QComboBox>(dialog, "102")->currentText();
                             for (const char* id : {"105", "106", "108", "109"}) {
                                 shown[id] = Control<QRadioButton>(dialog, id)->isChecked()
                                                 ? "checked"
                                                 : "";
                             }
                             Control<QLineEdit>(dialog, "110")->setText("4500");
                             ClickLater(Control<QPushButton>(dialog, "1"));
                         }}});
    Control<QPushButton>(browser.get(), "103")->click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shown["101"], "T012");
    // The combo item is the country record as stored: the 4-character code, then the 20-character
    // name.
    EXPECT_EQ(shown["102"], "  61Australia           ");
    EXPECT_EQ(shown["103"], "2");
    // Latitude and longitude appear without their minus signs; the signs show only as the South
    // and East buttons.
    EXPECT_EQ(shown["104"], "33.52");
    EXPECT_EQ(shown["106"], "checked");  // South
    EXPECT_EQ(shown["107"], "151.12");
    EXPECT_EQ(shown["108"], "checked");  // East
    EXPECT_EQ(shown["110"], "4000");
    // Only the population changed, from 4000 to 4500; the other fields are written back as read.
    EXPECT_EQ(table->ReadRecord(12), Town("T012", "  61", "  2-33.52-151.12  4500"));
    EXPECT_EQ(list->item(12)->text(), before);
}

TEST_F(LocalitiesBrowserTest, DeleteAsksAndRemovesOnlyTheSelectedLine) {
    auto browser = Open(0);
    auto* scrollBar = Control<QScrollBar>(browser.get(), "105");
    // Going to 90 and back to 40 rereads twice, so the window is 40..90 when Delete runs.
    scrollBar->setValue(90);
    scrollBar->setValue(40);
    ASSERT_EQ(browser->list().FirstShown(), 40);
    QListWidget* list = List(browser.get());
    // Row 5 of a window starting at 40 is record 45, T045.
    list->setCurrentRow(5);
    QString question;
    ModalScript script(
        {{"DeleteLineQuery", [&](QWidget* box) { ClickBoxButton(box, QMessageBox::No); }},
         {"DeleteLineQuery", [&](QWidget* box) {
              question = box->windowTitle() + "|" + BoxText(box);
              ClickBoxButton(box, QMessageBox::Yes);
          }}});
    // The first question is answered No: no record goes and the window keeps its 51 lines.
    Control<QPushButton>(browser.get(), "104")->click();
    EXPECT_EQ(table->RecordCount(), 100);
    EXPECT_EQ(list->count(), 51);
    Control<QPushButton>(browser.get(), "104")->click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(question, "Are you sure?|Delete this line");
    EXPECT_EQ(table->RecordCount(), 99);
    // Records after the deleted one move up by one, so record 45 now holds T046.
    EXPECT_EQ(Stored(45, kCityName).substr(0, 4), "T046");
    std::vector<std::string> expected = Range(40, 44);
    for (const std::string& name : Range(46, 90)) expected.push_back(name);
    // The list drops just the T045 line and is not refilled, leaving 50 lines: 40..44 and 46..90.
    EXPECT_EQ(Names(list), expected);
    EXPECT_EQ(browser->list().SelectedRecord(), -1);
    // Without a selected line Modify and Delete do nothing (no dialog, no question).
    Control<QPushButton>(browser.get(), "103")->click();
    Control<QPushButton>(browser.get(), "104")->click();
    EXPECT_EQ(table->RecordCount(), 99);
}

// The program: the chart dialog's locality field and the localities editor command, on tables in
// the workspace.
class LocalitiesCommandTest : public AppFixture {
protected:
    // The towns are in sort order; LONDON and LONDONDERR share the prefix LON, so typing it
    // matches two towns.
    void SetUp() override {
        AppFixture::SetUp();
        std::vector<std::string> towns = {Town("LIMA", "  51", "  0-12.03  77.03  8000"),
                                          Town("LONDON", "  44", "  0 51.30   0.10  7000"),
                                          Town("LONDONDERR", "  44", "  0 55.00   7.19    90")};
        WriteFile("city.dbf", MakeDbf(kCityFields, towns));
        WriteFile("countrye.dbf", Countries());
    }
    void WriteFile(const char* name, const std::string& bytes) {
        // ASSERT_TRUE here returns only from this helper, so a failed open still lets SetUp go on.
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
};

TEST_F(LocalitiesCommandTest, TypingInTheChartDialogPicksALocality) {
    StartWindow();
    std::map<std::string, QString> shown;
    QPointer<QWidget> browser;  // the browser last shown, gone once its caller has returned
    ModalScript script({{"NEWCHART",
                         [&](QWidget* dialog) {
                             auto* locality = Control<QLineEdit>(dialog, "106");
                             locality->clear();
                             // Typing opens nothing; Enter on a text that is no single
                             // locality's name opens the browser, which is cancelled.
                             QTest::keyClicks(locality, "lo");
                             // Typed from the event loop, since Return here opens the browser's
                             // modal loop, which must not run inside this step.
                             TypeLater(locality, "n\r");
                         }},
                        {"DATAFILE",
                         [&](QWidget* shown) {
                             browser = shown;
                             // Both London towns begin with lon; the browser opens with the first,
                             // LONDON, current.
                             EXPECT_EQ(List(shown)->currentItem()->text().left(6), "LONDON");
                             ClickLater(Control<QPushButton>(shown, "2"));
                         }},
                        {"NEWCHART",
                         [&](QWidget* dialog) {
                             // Waits for the cancelled browser to be destroyed before reading the
                             // refilled field.
                             AfterClosed(browser, dialog, [&shown, dialog] {
                                 auto* locality = Control<QLineEdit>(dialog, "106");
                                 // Cancel puts back the locality the field held before the typing,
                                 // SEATTLE.
                                 shown["after cancel"] = locality->text();
                                 locality->clear();
                                 TypeLater(locality, "lon\r");
                             });
                         }},
                        {"DATAFILE",
                         [&](QWidget* shown) {
                             browser = shown;
                             List(shown)->setCurrentRow(2);  // LONDONDERR
                             ClickLater(Control<QPushButton>(shown, "1"));
                         }},
                        {"NEWCHART", [&](QWidget* dialog) {
                             AfterClosed(browser, dialog, [&shown, dialog] {
                                 for (const char* id : {"106", "107", "108", "109", "110"}) {
                                     // Field 106 is the locality edit; 107 to 110 are labels
                                     // filled from the chosen record.
                                     shown[id] = id == std::string("106")
                                                     ? Control<QLineEdit>(dialog, id)->text()
                                                     : Control<QLabel>(dialog, id)->text();
                                 }
                                 Control<QLineEdit>(dialog, "114")->setText("0");
                                 ClickLater(Control<QPushButton>(dialog, "1"));
                             });
                         }}});
    PressKey(Qt::Key_F4);
    EXPECT_TRUE(script.done());
    for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
    EXPECT_EQ(shown["after cancel"], "SEATTLE");
    EXPECT_EQ(shown["106"], "LONDONDERR");
    // Longitude and latitude keep the padding of their 7- and 6-character fields.
    EXPECT_EQ(shown["107"], "   7.19");
    EXPECT_EQ(shown["108"], " 55.00");
    EXPECT_EQ(shown["109"], "44");
    EXPECT_EQ(shown["110"], "0");
    ChartTextWindow* chart = window_->activeChartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(FieldText(chart->record().locality), "LONDONDERR");
    EXPECT_EQ(chart->record().countryCode, 44);
    EXPECT_DOUBLE_EQ(chart->record().latitude, 55.00);
    EXPECT_DOUBLE_EQ(chart->record().longitude, 7.19);
}

TEST_F(LocalitiesCommandTest, AMissingLocalitiesTableIsReportedAndTheFieldKeepsItsLocality) {
    // Without city.dbf the lookup has no table to open.
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("city.dbf"))));
    StartWindow();
    QString error;
    QString field;
    ModalScript script({{"NEWCHART",
                         [&](QWidget* dialog) {
                             Control<QLineEdit>(dialog, "106")->clear();
                             TypeLater(Control<QLineEdit>(dialog, "106"), "lon\r");
                         }},
                        {"FileError",
                         [&](QWidget* box) {
                             error = BoxText(box);
                             ClickBoxButton(box, QMessageBox::Ok);
                         }},
                        {"NEWCHART", [&](QWidget* dialog) {
                             field = Control<QLineEdit>(dialog, "106")->text();
                             ClickLater(Control<QPushButton>(dialog, "2"));
                         }}});
    PressKey(Qt::Key_F4);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.unexpected().empty());
    EXPECT_EQ(error, "Error 2 115");
    // The failed lookup leaves the default locality in the field.
    EXPECT_EQ(field, "SEATTLE");
}

TEST_F(LocalitiesCommandTest, TheLocalitiesCommandBrowsesFromTheFirstLocality) {
    StartWindow();
    ASSERT_TRUE(window_->action(cmd::kLocalities)->isEnabled());
    std::vector<std::string> names;
    ModalScript script({{"DATAFILE", [&](QWidget* browser) {
                             names = Names(List(browser));
                             EXPECT_EQ(List(browser)->currentRow(), 0);
                             ClickLater(Control<QPushButton>(browser, "1"));
                         }}});
    window_->action(cmd::kLocalities)->trigger();
    EXPECT_TRUE(script.done());
    // Names keeps four characters, so both London towns read LOND.
    EXPECT_EQ(names, (std::vector<std::string>{"LIMA", "LOND", "LOND"}));
    // Browsing the localities opens no chart window, even after OK.
    EXPECT_EQ(ChildCount(), 0);
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// The browser on the shipped table of 32,000 localities (a copy, the shipped file is never
// written): it opens on a full window of lines, the thumb at the end shows an empty list past
// the last record, and the last record alone shows that record's line. (bench/ times these.)
TEST(LocalitiesShippedTable, TheThumbReachesTheEndAndTheLastRecord) {
    TempDir dir;
    // The shipped files are copied so that any write hits the copy; a failed copy is caught by the
    // record-count assertion.
    for (const char* name : {kCityFileName, kCountryFileName}) {
        QFile::copy(QString::fromLatin1(VELMORA_DATA_DIR "/") + name,
                    QString::fromStdString(dir.dataDir() + name));
    }
    CityTable table(dir.dataDir());
    ASSERT_GE(table.RecordCount(), 30000);
    int32_t index = 0;
    LocalitiesBrowser browser(table, index, dir.dataDir());
    browser.show();
    QCoreApplication::processEvents();
    // A table this long fills the whole window of BrowserList::kLineCount lines at once.
    ASSERT_EQ(List(&browser)->count(), BrowserList::kLineCount);

    auto* scrollBar = Control<QScrollBar>(&browser, "105");
    const int32_t count = table.RecordCount();
    // The thumb's maximum is the record count, one past the last record, so index becomes count
    // and the window is empty.
    scrollBar->triggerAction(QAbstractSlider::SliderToMaximum);
    QCoreApplication::processEvents();
    EXPECT_EQ(index, count);
    EXPECT_EQ(List(&browser)->count(), 0);

    // count - 1 rereads a window that holds only the last record.
    scrollBar->setValue(count - 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(List(&browser)->count(), 1);
    CountryTable countries(dir.dataDir());
    // The table stores CP1252 text and the list shows it as UTF-8, so the expected line is
    // converted the same way.
    EXPECT_EQ(List(&browser)->item(0)->text().toStdString(),
              Cp1252ToUtf8(LocalityLineText(table, countries, count - 1)));
}

}  // namespace
}  // namespace velmora::testing
