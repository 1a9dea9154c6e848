/*
 * Tests typing a locality name in two places: the chart dialog's locality field, where typing
 * fills a completer with matching names and Return looks the name up, and the localities browser's
 * search line, whose keys move the selection. The fixture writes six towns sharing the prefixes
 * PAR and SYD, in the order the table keeps them, and a two-country table. A name that one
 * locality has fills the dialog, while one several share opens the browser with the typed text.
 * The last test builds the browser directly on 120 towns, without the main window.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <cstdio>
#include <map>

#include "../places/DbfFixture.h"
#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "engine/text/FixedText.h"
#include "places/CityTable.h"
#include "places/ui/LocalitiesBrowser.h"

namespace velmora::testing {
namespace {

// The same 36-character layout that Town fills: name 10, country 4, area 3, latitude 6, longitude
// 7, population 6.
const std::vector<FieldSpec> kCityFields = {{"NAME", 10},    {"COUNTRY", 4},   {"AREA", 3},
                                            {"LATITUDE", 6}, {"LONGITUDE", 7}, {"POPULATION", 6}};

// The name is padded or cut to 10 characters; `country` is 4 and `rest` 22 characters, so each
// record fills the 36 of kCityFields.
std::string Town(const std::string& name, const char* country, const char* rest) {
    std::string text = name;
    text.resize(10, ' ');
    return text + country + rest;
}

// Sorted as the table keeps them: PARIS before "PARIS, ON", the two SYDNEYs by country code.
std::vector<std::string> Towns() {
    return {Town("PARE", "  62", "  0 -7.43-112.12  1000"),
            Town("PARIS", "  33", "  0 48.51  -2.21  9000"),
            Town("PARIS, ON", "   1", "  4 43.12  80.23   100"),
            Town("PARIS, TX", "   1", "  2 33.40  95.33   200"),
            Town("SYDNEY", "   1", " 21 46.08  60.11   300"),
            Town("SYDNEY", "  61", "  1-33.52-151.12  5000")};
}

class LocalityTypingTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Write("city.dbf", MakeDbf(kCityFields, Towns()));
        Write("countrye.dbf",
              MakeDbf({{"CODE", 4}, {"NAME", 20}}, {"  33France", "  61Australia"}));
    }
    void Write(const char* name, const std::string& bytes) {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
};

// The completer must exist; a model of another type gives an empty list.
QStringList Offered(QLineEdit* field) {
    auto* model = qobject_cast<QStringListModel*>(field->completer()->model());
    return model == nullptr ? QStringList() : model->stringList();
}

TEST_F(LocalityTypingTest, ParisEnterIsParisFranceWithNamesOfferedOnTheWay) {
    StartWindow();
    QStringList offeredAfterPar;
    std::map<std::string, QString> shown;
    ModalScript script({{"NEWCHART", [&](QWidget* dialog) {
                             auto* locality = Control<QLineEdit>(dialog, "106");
                             locality->clear();
                             QTest::keyClicks(locality, "Par");
                             // Three typed letters already fill the completer, and the match
                             // ignores case, since the stored names are upper case.
                             offeredAfterPar = Offered(locality);
                             QTest::keyClicks(locality, "is");
                             // Enter looks the name up; only one locality is called PARIS.
                             QTest::keyClick(locality, Qt::Key_Return);
                             shown["locality"] = locality->text();
                             shown["country"] = Control<QLabel>(dialog, "109")->text();
                             shown["latitude"] = Control<QLabel>(dialog, "108")->text();
                             shown["visible"] = dialog->isVisible() ? "open" : "closed";
                             ClickLater(Control<QPushButton>(dialog, "2"));
                         }}});
    PressKey(Qt::Key_F4);
    EXPECT_TRUE(script.done());
    for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
    EXPECT_EQ(offeredAfterPar, (QStringList{"PARE", "PARIS", "PARIS, ON", "PARIS, TX"}));
    EXPECT_EQ(shown["locality"], "PARIS");
    EXPECT_EQ(shown["country"], "33");
    // The latitude label keeps the padding of the 6-character field.
    EXPECT_EQ(shown["latitude"], " 48.51");
    EXPECT_EQ(shown["visible"], "open");  // Enter chose the locality, it did not confirm
}

TEST_F(LocalityTypingTest, ANameOfSeveralLocalitiesOpensTheBrowserThatTypingGoesOnIn) {
    StartWindow();
    QPointer<QWidget> browser;
    std::vector<int32_t> selected;
    QString searchAtOpen;
    std::map<std::string, QString> shown;
    ModalScript script(
        {{"NEWCHART",
          [&](QWidget* dialog) {
              auto* locality = Control<QLineEdit>(dialog, "106");
              locality->clear();
              QTest::keyClicks(locality, "syd");
              // Return goes through the event loop because it opens the browser's modal loop,
              // which must not run inside this script step.
              QTimer::singleShot(0, locality,
                                 [locality] { QTest::keyClick(locality, Qt::Key_Return); });
          }},
         {"DATAFILE",
          [&](QWidget* shownBrowser) {
              browser = shownBrowser;
              auto* search = Control<QLineEdit>(shownBrowser, "106");
              const auto* list = &qobject_cast<LocalitiesBrowser*>(shownBrowser)->list();
              // The browser opens with the text typed in the dialog in its search line, which has
              // the focus.
              searchAtOpen = search->text();
              EXPECT_EQ(shownBrowser->focusWidget(), search);
              // Records 4 and 5 are the two SYDNEYs, country 1 before country 61; the first is
              // selected on opening.
              selected.push_back(list->SelectedRecord());
              QTimer::singleShot(0, search, [search, list, &selected] {
                  QTest::keyClicks(search, "ney");  // the first SYDNEY stays selected
                  selected.push_back(list->SelectedRecord());
                  QTest::keyClick(search, Qt::Key_Down);  // the second one
                  selected.push_back(list->SelectedRecord());
                  QTest::keyClick(search, Qt::Key_Return);
              });
          }},
         {"NEWCHART", [&](QWidget* dialog) {
              auto* locality = Control<QLineEdit>(dialog, "106");
              // The delay lets the browser close and the dialog be refilled before its fields are
              // read.
              QTimer::singleShot(50, dialog, [&shown, dialog, locality] {
                  shown["locality"] = locality->text();
                  shown["country"] = Control<QLabel>(dialog, "109")->text();
                  ClickLater(Control<QPushButton>(dialog, "2"));
              });
          }}});
    PressKey(Qt::Key_F4);
    EXPECT_TRUE(script.done());
    for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
    EXPECT_EQ(searchAtOpen, "syd");
    // 4 on opening, still 4 after ney, 5 after Down.
    EXPECT_EQ(selected, (std::vector<int32_t>{4, 4, 5}));
    EXPECT_EQ(shown["locality"], "SYDNEY");
    EXPECT_EQ(shown["country"], "61");
}

// The browser's keys on a table longer than the 51 lines it shows at a time.
TEST(LocalitiesBrowserKeys, ArrowsAndPagesReachEveryRecord) {
    TempDir dir;
    std::vector<std::string> towns;
    for (int i = 0; i < 120; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "T%03d", i);
        towns.push_back(Town(name, "  44", "  0 51.30   0.10  1000"));
    }
    dir.Write("city.dbf", MakeDbf(kCityFields, towns));
    dir.Write("countrye.dbf", MakeDbf({{"CODE", 4}, {"NAME", 20}}, {"  44United Kingdom"}));
    CityTable table(dir.dataDir());
    int32_t index = 48;
    // The browser starts at record 48 with T04 in its search line, and the selection stays at 48
    // rather than moving to T040.
    LocalitiesBrowser browser(table, index, dir.dataDir(), nullptr, "T04");
    browser.show();
    auto* search = Control<QLineEdit>(&browser, "106");
    auto selectedRecord = [&] { return browser.list().SelectedRecord(); };
    EXPECT_EQ(selectedRecord(), 48);
    struct Step {
        const char* name;
        Qt::Key key;
        int32_t expected;
    };
    // Down and Up step one record each, also across the edge of the 51 lines shown.
    const Step steps[] = {
        {"down within the lines", Qt::Key_Down, 49},
        {"down past the 51 lines shown", Qt::Key_Down, 50},
        {"again", Qt::Key_Down, 51},
        {"up", Qt::Key_Up, 50},
    };
    for (const Step& step : steps) {
        QTest::keyClick(search, step.key);
        EXPECT_EQ(selectedRecord(), step.expected) << step.name;
    }
    // Twenty pages are more than enough to pass 120 records, so the selection stops at the last.
    for (int i = 0; i < 20; ++i) QTest::keyClick(search, Qt::Key_PageDown);
    EXPECT_EQ(selectedRecord(), 119);  // the last record, and no further
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_EQ(selectedRecord(), 119);
    // PageUp goes to the list widget itself here, and it also stops at record 0.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(Control<QListWidget>(&browser, "101"), Qt::Key_PageUp);
    EXPECT_EQ(selectedRecord(), 0);
    QTest::keyClick(search, Qt::Key_Up);
    EXPECT_EQ(selectedRecord(), 0);
    // Typing in the search line goes to the first record that begins with the text.
    search->clear();
    // The search text is cleared first, so t10 alone is matched, case ignored, at record 100.
    QTest::keyClicks(search, "t10");
    EXPECT_EQ(selectedRecord(), 100);
    // Return in the search line accepts, and index gets the selected record.
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(browser.result(), QDialog::Accepted);
    EXPECT_EQ(index, 100);
}

}  // namespace
}  // namespace velmora::testing
