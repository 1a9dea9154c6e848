/*
 * Checks that confirmed options dialogs change the windows already open, and that range checks in
 * several dialogs refuse bad values. Each test starts the main window through the fixture, then
 * builds a ModalScript: an ordered list of dialog names, each with a handler that sets controls
 * and clicks a button. Dispatching a command opens the dialogs, and afterwards the test checks the
 * script's state and the changed chart, wheel or options. Both tests rely on button "1" as OK and
 * "2" as Cancel.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "../places/DbfFixture.h"
#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/ChartTextWindow.h"
#include "graphics/ui/GraphicWindow.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

class OptionsApplyTest : public AppFixture {};

TEST_F(OptionsApplyTest, OkAppliesTheSettingsToTheOpenWindows) {
    StartWindow();
    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    window_->Dispatch(cmd::kDaisyWheel);
    auto* wheel = qobject_cast<GraphicWindow*>(window_->mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(wheel, nullptr);
    const std::vector<std::string> tropical = Lines(chart);
    // Kept from before any change, so the sidereal pass can be shown to move this computed point.
    const double tropicalSun = chart->record().calc.point[1];
    // The item count of the drawn wheel is the baseline for the planets step below.
    const size_t wheelItems = wheel->graph().Items().Size();

    // The sidereal zodiac: the open chart is computed again and its text rebuilt.
    ModalScript sidereal({{"OPT_CHART", [](QWidget* dialog) {
                               Control<QRadioButton>(dialog, "302")->setChecked(true);
                               ClickLater(Control<QPushButton>(dialog, "1"));
                           }}});
    window_->Dispatch(cmd::kChartPreferences);
    EXPECT_TRUE(sidereal.done());
    EXPECT_EQ(chart->record().sidereal, 1);
    EXPECT_NE(chart->record().calc.point[1], tropicalSun);
    EXPECT_NE(Lines(chart), tropical);
    // The same number of lines shows that the text was rebuilt in place rather than appended to.
    EXPECT_EQ(Lines(chart).size(), tropical.size());

    // Fewer planets shown: the open wheel is drawn again without them.
    ModalScript planets({{"OPT_PLANETS", [](QWidget* dialog) {
                              // Unchecking three planet boxes must leave fewer items once the
                              // wheel is redrawn.
                              for (const char* id : {"101", "102", "103"})
                                  Control<QCheckBox>(dialog, id)->setChecked(false);
                              ClickLater(Control<QPushButton>(dialog, "1"));
                          }}});
    window_->Dispatch(cmd::kPlanetsDisplayed);
    EXPECT_TRUE(planets.done());
    EXPECT_LT(wheel->graph().Items().Size(), wheelItems);

    // Cancel changes nothing in the windows.
    const std::vector<std::string> before = Lines(chart);
    ModalScript cancelled({{"OPT_CHART", [](QWidget* dialog) {
                                // A different zodiac choice is made and then discarded with
                                // Cancel, so any change to the text would show that Cancel applied
                                // it.
                                Control<QRadioButton>(dialog, "301")->setChecked(true);
                                ClickLater(Control<QPushButton>(dialog, "2"));
                            }}});
    window_->Dispatch(cmd::kChartPreferences);
    EXPECT_EQ(Lines(chart), before);
}

// Each check refuses a value out of its range with the range message and keeps the dialog
// open; a value in range then passes.
TEST_F(OptionsApplyTest, RangeChecksRefuseValuesOutOfRange) {
    // Writes a one-record city table in the working directory; the record's 30 characters split by
    // field width 10+4+3+6+7 into "LONDON", "44", "0", "51.30" and "0.10".
    QFile city(QStringLiteral("city.dbf"));
    ASSERT_TRUE(city.open(QIODevice::WriteOnly));
    const std::string table =
        MakeDbf({{"NAME", 10}, {"COUNTRY", 4}, {"AREA", 3}, {"LATITUDE", 6}, {"LONGITUDE", 7}},
                {"LONDON      44  0 51.30   0.10"});
    city.write(table.data(), static_cast<qsizetype>(table.size()));
    city.close();
    // The country code 44 matches the city's COUNTRY field, so the locality browser can resolve
    // it.
    QFile countries(QStringLiteral("countrye.dbf"));
    ASSERT_TRUE(countries.open(QIODevice::WriteOnly));
    const std::string names = MakeDbf({{"CODE", 4}, {"NAME", 20}}, {"  44United Kingdom"});
    countries.write(names.data(), static_cast<qsizetype>(names.size()));
    countries.close();
    StartWindow();
    // One range check: the command that reaches it, the dialogs on the way, the field, a refused
    // value with its expected message, and a value that passes.
    struct Case {
        const char* name;
        int command;
        std::vector<std::string> path;  // the dialogs to go through, the last one checks
        const char* field;
        const char* refused;
        const char* message;
        const char* accepted;  // confirmed with OK when the case has nothing else to fill in
    };
    const Case cases[] = {
        {"zoom",
         cmd::kGraphicPreferences,
         {"OPT_GRAPH"},
         "101",
         "99",
         "Value is not in the range 0 to 10.",
         "2.5"},
        {"left margin",
         cmd::kPageSetup,
         {"OPT_PAGESETUP"},
         "201",
         "500",
         "Value is not in the range 0 to 40.",
         "8"},
        {"clock step",
         cmd::kClock,
         {"CLOCK"},
         "103",
         "0",
         "Value is not in the range 0.01 to 1000.",
         "1"},
        {"latitude of a new locality",
         cmd::kLocalities,
         {"DATAFILE", "CITYFILENEW"},
         "104",
         "95",
         "Value is not in the range 0 to 90.",
         "45"},
        {"longitude of a new locality",
         cmd::kLocalities,
         {"DATAFILE", "CITYFILENEW"},
         "107",
         "181",
         "Value is not in the range 0 to 180.",
         "2"},
    };
    for (const Case& c : cases) {
        QString message;
        QString caption;
        bool keptOpen = false;
        std::vector<ModalScript::Step> steps;
        // Locality cases first open the browser and press its button 102 to reach the new-locality
        // dialog.
        if (c.path.size() == 2) {
            steps.push_back({c.path[0], [](QWidget* browser) {
                                 ClickLater(Control<QPushButton>(browser, "102"));
                             }});
        }
        steps.push_back(
            {c.path.back(), [&c](QWidget* dialog) {
                 // For the new-locality dialog, a name is filled in first unless the name is the
                 // field under test, so the refusal comes from the checked field alone.
                 if (auto* name = Control<QLineEdit>(dialog, "101");
                     name != nullptr && std::string(c.field) != "101" &&
                     std::string(c.path.back()) == "CITYFILENEW")
                     name->setText(QStringLiteral("NEWTOWN"));
                 Control<QLineEdit>(dialog, c.field)->setText(QString::fromLatin1(c.refused));
                 ClickLater(Control<QPushButton>(dialog, "1"));
             }});
        // The refusal arrives as a message box titled "Validator"; its text and title are recorded
        // and it is closed with OK.
        steps.push_back({"Validator", [&](QWidget* box) {
                             message = BoxText(box);
                             caption = box->windowTitle();
                             ClickBoxButton(box, QMessageBox::Ok);
                         }});
        // Reaching the same dialog again proves the refusal kept it open; the in-range value is
        // then entered.
        steps.push_back(
            {c.path.back(), [&](QWidget* dialog) {
                 keptOpen = true;
                 Control<QLineEdit>(dialog, c.field)->setText(QString::fromLatin1(c.accepted));
                 // Single-dialog cases confirm, so their value is stored; locality cases cancel,
                 // so no new record is written, and the browser is closed next.
                 const bool confirm = c.path.size() == 1;
                 ClickLater(Control<QPushButton>(dialog, confirm ? "1" : "2"));
             }});
        if (c.path.size() == 2) {
            steps.push_back({c.path[0], [](QWidget* browser) {
                                 ClickLater(Control<QPushButton>(browser, "2"));
                             }});
        }
        // Handlers capture c and locals by reference, which stay valid because Dispatch runs the
        // whole script before the loop moves on.
        ModalScript script(steps);
        window_->Dispatch(c.command);
        EXPECT_TRUE(script.done()) << c.name;
        // Every dialog that opened without a matching step is reported as its own failure.
        for (const std::string& name : script.unexpected()) ADD_FAILURE() << c.name << ": " << name;
        EXPECT_EQ(message.toStdString(), c.message) << c.name;
        EXPECT_EQ(caption, QStringLiteral("Validator")) << c.name;
        EXPECT_TRUE(keptOpen) << c.name;
    }
    // The values in range were kept.
    EXPECT_DOUBLE_EQ(window_->options().graphZoom, 2.5);
    // The margin of 8 entered in the page-setup case is stored as 800, a factor of 100 between the
    // field and the option.
    EXPECT_EQ(window_->options().marginLeft, 800);
}

}  // namespace
}  // namespace velmora::testing
