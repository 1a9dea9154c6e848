/*
 * Drives the settings dialogs through scripted modal steps and checks what each one leaves in the
 * options. Fixture tests start the main window and dispatch a settings command through RunDialog,
 * which pairs one expected dialog name with an action. The other tests call EditOptions, or
 * construct LocalityDialog directly, on options filled by SetDefaults. Each action runs while its
 * dialog is modal and ends it with OK ("1"), Cancel ("2"), accept or reject; any dialog the script
 * does not expect is reported as unexpected. The last test follows F1 and ShowHelp to the page the
 * help viewer shows.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include "AppFixture.h"
#include "QtTestEnvironment.h"
#include "app/HelpViewer.h"
#include "engine/text/FixedText.h"
#include "settings/OptionsFile.h"
#include "settings/ui/LocalityDialog.h"
#include "settings/ui/OptionsDialogs.h"
#include "ui/CommandIds.h"

namespace velmora::testing {
namespace {

using OptionsDialogsTest = AppFixture;

// Reads a whole file for byte comparison. An unopenable or missing file gives an empty array, so a
// file that is absent both before and after still compares equal.
QByteArray FileBytes(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Runs one settings command of the main window with the dialog driven by `action`.
void RunDialog(MainWindow& window, int command, const char* dialogName,
               std::function<void(QWidget*)> action) {
    // The script holds a single step, so a second modal dialog, such as a validation box, would be
    // listed in unexpected() rather than handled.
    ModalScript script({{dialogName, std::move(action)}});
    // Dispatch returns only after the modal dialog closes, so done() below tells whether the
    // action really ran.
    window.Dispatch(command);
    EXPECT_TRUE(script.done()) << dialogName;
    for (const std::string& name : script.unexpected()) ADD_FAILURE() << "unexpected " << name;
}

// Looks up the button by its control id and hands it to ClickLater. A missing id fails inside
// Control, not here.
void Click(QWidget* dialog, const char* id) { ClickLater(Control<QAbstractButton>(dialog, id)); }

// Every settings command is opened, one control is changed, and Cancel is pressed. Afterwards
// neither the in-memory options nor options.cfg may differ.
TEST_F(OptionsDialogsTest, CancelChangesNothingAndNoDialogWritesTheFile) {
    StartWindow();
    const Options before = window_->options();
    // Snapshot taken before any dialog runs. The comparison after the loop therefore covers all
    // nine commands together.
    const QByteArray file = FileBytes(QStringLiteral("options.cfg"));
    struct Case {
        int command;
        const char* dialog;
        const char* control;  // a control changed before Cancel
    };
    // Graphic colours and analysis files both use the ANALYSIS_FILES dialog, and both planets
    // commands use OPT_PLANETS. These four cases have their own ids or titles; the two list
    // dialogs have no control to change here.
    const Case cases[] = {
        {cmd::kPlanetsDisplayed, "OPT_PLANETS", "101"},
        {cmd::kPlanetsAspects, "OPT_PLANETS", "113"},
        {cmd::kOrbs, "OPT_ORBS", "121"},
        {cmd::kChartPreferences, "OPT_CHART", "102"},
        {cmd::kGraphicColors, "ANALYSIS_FILES", ""},
        {cmd::kGraphicPreferences, "OPT_GRAPH", "101"},
        {cmd::kLocalityOptions, "OPT_PLACE", "203"},
        {cmd::kPageSetup, "OPT_PAGESETUP", "201"},
        {cmd::kAnalysisFiles, "ANALYSIS_FILES", ""},
    };
    for (const Case& c : cases) {
        RunDialog(*window_, c.command, c.dialog, [&](QWidget* dialog) {
            // An empty control id skips the change, so only Cancel is pressed.
            if (*c.control != '\0') {
                QWidget* control = Control<QWidget>(dialog, c.control);
                // Line edits get a value typed in; every other control is taken to be a button and
                // clicked. A control id that is neither a line edit nor a button would dereference
                // a null cast.
                if (auto* edit = qobject_cast<QLineEdit*>(control))
                    edit->setText(QStringLiteral("7"));
                else
                    qobject_cast<QAbstractButton*>(control)->click();
            }
            Click(dialog, "2");
        });
        // The command id is streamed so that a failure names the dialog that leaked a change.
        EXPECT_EQ(window_->options(), before) << c.command;
    }
    EXPECT_EQ(FileBytes(QStringLiteral("options.cfg")), file);
}

// A 21 in an orb field is refused with a message box and the dialog comes back. 20, the top of the
// range, is then accepted.
TEST_F(OptionsDialogsTest, OrbAboveTwentyIsRefusedAndTwentyIsKept) {
    StartWindow();
    std::vector<QString> messages;
    {
        // Each script is closed before the next one starts: a finished script would refuse the
        // next dialog as unexpected.
        ModalScript script({
            {"OPT_ORBS",
             [](QWidget* dialog) {
                 // Sun row, conjunction column; and the ascendant row of the quincunx column.
                 Control<QLineEdit>(dialog, "121")->setText(QStringLiteral("21"));
                 // This field is set only in the first round, yet Orb(13, 10) is 3 at the end. The
                 // refusal therefore keeps the other entries that were typed.
                 Control<QLineEdit>(dialog, "313")->setText(QStringLiteral("3"));
                 Click(dialog, "1");
             }},
            {"Validator",
             [&](QWidget* box) {
                 // Title and text are joined with "|" so that one string comparison checks both.
                 messages.push_back(box->windowTitle() + "|" + BoxText(box));
                 // Dismissing the box returns control to the orbs dialog, which the third step
                 // then expects.
                 ClickBoxButton(box, QMessageBox::Ok);
             }},
            {"OPT_ORBS",
             [](QWidget* dialog) {
                 Control<QLineEdit>(dialog, "121")->setText(QStringLiteral("20"));
                 Click(dialog, "1");
             }},
        });
        window_->Dispatch(cmd::kOrbs);
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(script.unexpected().empty());
        EXPECT_EQ(messages, std::vector<QString>{
                                QStringLiteral("Validator|Value is not in the range 0 to 20.")});
        // Options are indexed as Orb(row, column): "121" lands in Orb(1, 1) and "313" in Orb(13,
        // 10).
        EXPECT_EQ(window_->options().Orb(1, 1), 20);
        EXPECT_EQ(window_->options().Orb(13, 10), 3);
        EXPECT_EQ(window_->options().Orb(2, 1), 10);  // the other fields keep their defaults
    }

    // Only digits can be typed, two at most.
    RunDialog(*window_, cmd::kOrbs, "OPT_ORBS", [](QWidget* dialog) {
        // The default sextile orb for the Moon is 4; it is stored as Orb(2, 2).
        auto* field = Control<QLineEdit>(dialog, "142");  // sextile, Moon
        EXPECT_EQ(field->text(), QStringLiteral("4"));
        // Pins the field's position and size in the dialog layout.
        EXPECT_EQ(field->geometry(), QRect(132, 64, 32, 24));
        field->clear();
        // "a1-23" ends as "12". The letter and the minus are refused, and the third digit exceeds
        // the two-digit limit.
        QTest::keyClicks(field, QStringLiteral("a1-23"));
        EXPECT_EQ(field->text(), QStringLiteral("12"));
        // Label ids are negative numbers, and their texts are kept as they stand, including the
        // inner space in "Conjun ction".
        EXPECT_EQ(Control<QLabel>(dialog, "-1")->text(), QStringLiteral("Conjun ction"));
        EXPECT_EQ(Control<QLabel>(dialog, "-23")->text(), QStringLiteral("Ascend"));
        Click(dialog, "1");
    });
    EXPECT_EQ(window_->options().Orb(2, 2), 12);
}

TEST_F(OptionsDialogsTest, ZoomOfZeroIsOneAndTwoAndAHalfShowsWithTwoDecimals) {
    StartWindow();
    RunDialog(*window_, cmd::kGraphicPreferences, "OPT_GRAPH", [](QWidget* dialog) {
        EXPECT_EQ(Control<QLineEdit>(dialog, "101")->text(), QStringLiteral("1.00"));
        EXPECT_TRUE(Control<QRadioButton>(dialog, "102")->isChecked());  // symbols
        EXPECT_TRUE(Control<QRadioButton>(dialog, "105")->isChecked());  // rising sign
        EXPECT_TRUE(Control<QRadioButton>(dialog, "106")->isChecked());  // degrees written
        Control<QLineEdit>(dialog, "101")->setText(QStringLiteral("2.5"));
        // Clicking 103, 104 and 107 turns off the default radios 102, 105 and 106. This yields
        // useSymbols 0, startAtAries 1 and hideDegrees 1.
        Control<QRadioButton>(dialog, "103")->click();
        Control<QRadioButton>(dialog, "104")->click();
        Control<QRadioButton>(dialog, "107")->click();
        Click(dialog, "1");
    });
    EXPECT_DOUBLE_EQ(window_->options().graphZoom, 2.5);
    EXPECT_EQ(window_->options().useSymbols, 0);
    EXPECT_EQ(window_->options().startAtAries, 1);
    EXPECT_EQ(window_->options().hideDegrees, 1);
    RunDialog(*window_, cmd::kGraphicPreferences, "OPT_GRAPH", [](QWidget* dialog) {
        EXPECT_EQ(Control<QLineEdit>(dialog, "101")->text(), QStringLiteral("2.50"));
        EXPECT_TRUE(Control<QRadioButton>(dialog, "107")->isChecked());
        // The second pass opens with the values the first pass stored, which shows they were
        // saved.
        Control<QLineEdit>(dialog, "101")->setText(QStringLiteral("0"));
        Click(dialog, "1");
    });
    EXPECT_DOUBLE_EQ(window_->options().graphZoom, 1.0);
}

// Switching the margin unit rescales the stored margins. Left 800 becomes 80 in inches and 800
// again on the way back. In cm it becomes 203, and back from cm it becomes 792, not 800.
TEST_F(OptionsDialogsTest, MarginUnitSwitchesConvertTheMarginsAndDateOrderFollows) {
    StartWindow();
    // Each call opens the locality dialog, clicks one unit radio, confirms, and returns the
    // resulting left margin.
    auto switchUnit = [this](const char* unit) {
        RunDialog(*window_, cmd::kLocalityOptions, "OPT_PLACE", [unit](QWidget* dialog) {
            Control<QRadioButton>(dialog, unit)->click();
            Click(dialog, "1");
        });
        return window_->options().marginLeft;
    };
    EXPECT_EQ(switchUnit("203"), 80);  // pica to inch
    EXPECT_EQ(window_->options().marginUnit, kMarginInch);
    // The top margin is rescaled in the same pass as the left one.
    EXPECT_EQ(window_->options().marginTop, 60);
    EXPECT_EQ(switchUnit("201"), 800);  // and back
    EXPECT_EQ(switchUnit("202"), 203);  // pica to cm
    EXPECT_EQ(switchUnit("201"), 792);  // and back: the factors are not inverses
    // Choosing the unit already in force leaves 792 unchanged, so no conversion factor is applied.
    EXPECT_EQ(switchUnit("201"), 792);  // the same unit converts nothing

    // The window keeps its own date order, and confirming the dialog must update it as well as
    // options().dateOrder.
    EXPECT_EQ(window_->dateOrder(), kMonthFirst);
    RunDialog(*window_, cmd::kLocalityOptions, "OPT_PLACE", [](QWidget* dialog) {
        // The default locality comes from SetDefaults. Confirming without retyping it must keep
        // both its name and its latitude.
        EXPECT_EQ(Control<QLineEdit>(dialog, "101")->text(), QStringLiteral("SEATTLE"));
        EXPECT_TRUE(Control<QRadioButton>(dialog, "301")->isChecked());
        Control<QRadioButton>(dialog, "302")->click();
        Click(dialog, "1");
    });
    EXPECT_EQ(window_->options().dateOrder, 1);
    EXPECT_EQ(window_->dateOrder(), kDayFirst);
    EXPECT_EQ(FieldText(window_->options().defaultLocality), "SEATTLE");
    EXPECT_DOUBLE_EQ(window_->options().defaultLatitude, 47.37);
}

// The localities browser is called on every keystroke once the field holds at least three
// characters. A true return replaces the field and the record fields; a false return leaves the
// field as it was.
TEST(LocalityDialog, TypingANameChoosesALocalityThatOkKeepsAndCancelDiscards) {
    Options options;
    SetDefaults(options, "/tmp");
    std::vector<std::string> searched;
    LocalityChooser chooser = [&](const std::string& text, ChartRecord& record, QWidget*) {
        searched.push_back(text);
        if (text != "LON") return false;  // the browser was cancelled
        SetFieldText(record.locality, "LONDON");
        record.latitude = 51.3;
        record.longitude = 0.05;
        record.countryCode = 44;
        record.areaCode = 0;
        return true;
    };
    // The same typing runs twice: once ended by reject and once by accept.
    for (const bool ok : {false, true}) {
        searched.clear();
        LocalityDialog dialog(options, chooser);
        auto* field = Control<QLineEdit>(&dialog, "101");
        field->clear();
        QTest::keyClicks(field, QStringLiteral("LO"));  // two letters: no search yet
        EXPECT_TRUE(searched.empty());
        QTest::keyClicks(field, QStringLiteral("N"));
        EXPECT_EQ(searched, std::vector<std::string>{"LON"});
        EXPECT_EQ(field->text(), QStringLiteral("LONDON"));
        QTest::keyClicks(field, QStringLiteral("X"));  // the browser cancelled: the name stays
        // The search sees the text as typed, "LONDONX", but the field is put back to the chosen
        // name.
        EXPECT_EQ(searched.back(), "LONDONX");
        EXPECT_EQ(field->text(), QStringLiteral("LONDON"));
        if (ok)
            dialog.accept();
        else
            dialog.reject();
        Options result = options;
        // dialog.options() is read only after acceptance, as the main window would. After reject,
        // result stays equal to the untouched input.
        if (dialog.result() == QDialog::Accepted) result = dialog.options();
        if (ok) {
            EXPECT_EQ(FieldText(result.defaultLocality), "LONDON");
            EXPECT_DOUBLE_EQ(result.defaultLatitude, 51.3);
            EXPECT_DOUBLE_EQ(result.defaultLongitude, 0.05);
            EXPECT_EQ(result.defaultCountryCode, 44);
        } else {
            EXPECT_EQ(result, options);
        }
    }

    // Without a localities browser the typed name is taken as it is.
    LocalityDialog plain(options, {});
    auto* field = Control<QLineEdit>(&plain, "101");
    field->clear();
    QTest::keyClicks(field, QStringLiteral("PARIS"));
    plain.accept();
    EXPECT_EQ(FieldText(plain.options().defaultLocality), "PARIS");
    EXPECT_DOUBLE_EQ(plain.options().defaultLatitude, options.defaultLatitude);
}

// A colour picked for a list row reaches options.graphColors only when the list dialog is
// confirmed; with Cancel the options equal the snapshot.
TEST(GraphColors, ChosenColourIsKeptByOkAndDiscardedByCancel) {
    for (const bool ok : {true, false}) {
        Options options;
        SetDefaults(options, "/tmp");
        const Options before = options;
        std::vector<QColor> customs;
        ModalScript script({
            {"ANALYSIS_FILES",
             [](QWidget* dialog) {
                 auto* list = Control<QListWidget>(dialog, "101");
                 EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Graph colors"));
                 // The list has 26 rows. Row 16 reads "Conjunction " with a trailing space.
                 EXPECT_EQ(list->count(), 26);
                 EXPECT_EQ(list->item(16)->text(), QStringLiteral("Conjunction "));
                 // The row change is deferred to the event loop. The colour dialog it opens then
                 // runs after this step returns, so the script can expect ColorDialog next.
                 QTimer::singleShot(0, list, [list] { list->setCurrentRow(3); });  // "Houses"
             }},
            {"ColorDialog",
             [&](QWidget* widget) {
                 auto* colors = qobject_cast<QColorDialog*>(widget);
                 // Custom colours 0, 1 and 15 are checked below. Each has blue i * 0x10: 0, 0x10
                 // and 0xF0.
                 for (int i : {0, 1, 15}) customs.push_back(QColorDialog::customColor(i));
                 colors->setCurrentColor(Qt::red);
                 // Accepting through a zero timer lets setCurrentColor take effect before the
                 // dialog closes.
                 QTimer::singleShot(0, colors, [colors] { colors->accept(); });
             }},
            {"ANALYSIS_FILES", [ok](QWidget* dialog) { Click(dialog, ok ? "1" : "2"); }},
        });
        EXPECT_EQ(EditOptions(cmd::kGraphicColors, options, OptionsDialogServices{}, nullptr), ok);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(customs,
                  (std::vector<QColor>{QColor(0, 0, 0), QColor(0, 0, 0x10), QColor(0, 0, 0xF0)}));
        if (ok) {
            // Qt::red, that is (255, 0, 0), is stored as 0x000000FF. Red therefore sits in the
            // lowest byte.
            EXPECT_EQ(options.graphColors[3], 0x000000FFu);  // pure red
            // With the one expected change undone, the comparison below proves nothing else
            // changed.
            options.graphColors[3] = before.graphColors[3];
        }
        EXPECT_EQ(options, before);
    }
}

// Choosing a row opens the file chooser with that row's title and its current file name. The
// returned path is stored with ".ENG" removed.
TEST(AnalysisFiles, ChosenFileIsStoredWithoutItsExtension) {
    Options options;
    SetDefaults(options, "/tmp");
    QString title;
    QString initial;
    OptionsDialogServices services;
    services.chooseAnalysisFile = [&](const QString& t, const QString& i, QWidget*) {
        title = t;
        initial = i;
        // The chooser's answer is fixed, so only the stripping of the extension decides the stored
        // value.
        return std::optional<QString>(QStringLiteral("/home/ann/texts/couples.ENG"));
    };
    ModalScript script({{"ANALYSIS_FILES", [](QWidget* dialog) {
                             EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Analysis files"));
                             auto* list = Control<QListWidget>(dialog, "101");
                             EXPECT_EQ(list->count(), 8);
                             list->setCurrentRow(3);
                             Click(dialog, "1");
                         }}});
    EXPECT_TRUE(EditOptions(cmd::kAnalysisFiles, options, services, nullptr));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(title, QStringLiteral("Compare two charts"));
    EXPECT_EQ(initial, QStringLiteral("comptwo"));
    EXPECT_EQ(FieldText(options.analysisFiles[3]), "/home/ann/texts/couples");
    // Row 2 keeps its default "transit": only the chosen entry is written.
    EXPECT_EQ(FieldText(options.analysisFiles[2]), "transit");
}

// Checkboxes 101 to 124 map to pointAspected[1] to [24]. Clearing all of them stores 24 zeros; the
// same dialog's "displayed" array, pointShown, is left as it was.
TEST(PlanetsDialog, AspectsUsedWithEveryBoxClearedStoresTwentyFourZeros) {
    Options options;
    SetDefaults(options, "/tmp");
    ModalScript script(
        {{"OPT_PLANETS", [](QWidget* dialog) {
              EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Aspects used"));
              EXPECT_TRUE(Control<QCheckBox>(dialog, "113")->isChecked());
              EXPECT_EQ(Control<QCheckBox>(dialog, "124")->text(), QStringLiteral("XII"));
              for (int id = 101; id <= 124; ++id)
                  Control<QCheckBox>(dialog, std::to_string(id).c_str())->setChecked(false);
              Click(dialog, "1");
          }}});
    const Options before = options;
    EXPECT_TRUE(EditOptions(cmd::kPlanetsAspects, options, {}, nullptr));
    for (int point = 1; point <= 24; ++point) EXPECT_EQ(options.pointAspected[point], 0) << point;
    EXPECT_EQ(options.pointShown, before.pointShown);
}

TEST(ChartPreferences, RadiosAndChecksGoToTheirFields) {
    Options options;
    SetDefaults(options, "/tmp");
    ModalScript script({{"OPT_CHART", [](QWidget* dialog) {
                             EXPECT_TRUE(Control<QRadioButton>(dialog, "101")->isChecked());
                             EXPECT_TRUE(Control<QRadioButton>(dialog, "201")->isChecked());
                             EXPECT_TRUE(Control<QCheckBox>(dialog, "405")->isChecked());
                             Control<QRadioButton>(dialog, "102")->click();
                             Control<QRadioButton>(dialog, "204")->click();
                             Control<QRadioButton>(dialog, "302")->click();
                             Control<QCheckBox>(dialog, "401")->click();
                             Control<QCheckBox>(dialog, "403")->click();
                             Click(dialog, "1");
                         }}});
    EXPECT_TRUE(EditOptions(cmd::kChartPreferences, options, {}, nullptr));
    // Clicking 102, 204 and 302 gives aspectKinds 10, houseSystem 3 and zodiac 1. Checkboxes 401
    // and 403 set entries 3 and 5 of transitAspects; entry 5 is already 1 from 405.
    EXPECT_EQ(options.aspectKinds, 10);
    EXPECT_EQ(options.houseSystem, 3);
    EXPECT_EQ(options.zodiac, 1);
    EXPECT_EQ(options.transitAspects, (std::array<int16_t, 6>{0, 0, 0, 1, 0, 1}));
}

// The footer field accepts 143 of 150 typed characters, and the stored footer keeps 99. Margins
// are shown as hundredths: 800 shows "8.00", "2.5" is stored as 250, and "x" is stored as 0.
TEST(PageSetup, FooterKeepsNinetyNineCharactersAndMarginsAreHundredths) {
    Options options;
    SetDefaults(options, "/tmp");
    ModalScript script(
        {{"OPT_PAGESETUP", [](QWidget* dialog) {
              EXPECT_EQ(Control<QLineEdit>(dialog, "201")->text(), QStringLiteral("8.00"));
              EXPECT_EQ(Control<QLineEdit>(dialog, "204")->text(), QStringLiteral("6.00"));
              auto* footer = Control<QLineEdit>(dialog, "101");
              footer->setText(QString(150, QLatin1Char('f')));
              EXPECT_EQ(footer->text().size(), 143);
              Control<QCheckBox>(dialog, "102")->click();
              Control<QLineEdit>(dialog, "202")->setText(QStringLiteral("2.5"));
              Control<QLineEdit>(dialog, "203")->setText(QStringLiteral("x"));
              Click(dialog, "1");
          }}});
    EXPECT_TRUE(EditOptions(cmd::kPageSetup, options, {}, nullptr));
    EXPECT_EQ(FieldText(options.footerText), std::string(99, 'f'));
    // Clicking checkbox 102 leaves printHeader at 0.
    EXPECT_EQ(options.printHeader, 0);
    EXPECT_EQ(options.marginLeft, 800);
    EXPECT_EQ(options.marginRight, 250);
    EXPECT_EQ(options.marginTop, 0);
    EXPECT_EQ(options.marginBottom, 600);
}

// F1 shows the help page for the active child window, or the index when there is none. ShowHelp
// opens a numbered page directly.
TEST_F(OptionsDialogsTest, HelpOpensThePageOfTheActiveWindow) {
    StartWindow();
    auto shownPage = [] {
        HelpViewer* viewer = HelpViewer::Current();
        // A null viewer gives an empty name, so a page that never opened fails the comparison
        // instead of crashing.
        return viewer == nullptr ? QString() : viewer->page().fileName();
    };
    PressKey(Qt::Key_F1);  // no chart window: the index
    EXPECT_EQ(shownPage(), QStringLiteral("index.html"));
    EXPECT_TRUE(
        HelpViewer::Current()->browser()->toPlainText().contains(QStringLiteral("Daisy wheel")));

    ChartTextWindow* chart = NewChartByKeys("Smith", "Ann", "12/25/1980", "9.05");
    ASSERT_NE(chart, nullptr);
    PressKey(Qt::Key_F1);
    // A chart text window maps to 401 and the aspects window to 402.
    EXPECT_EQ(shownPage(), QStringLiteral("401.html"));
    window_->Dispatch(cmd::kNewAspectsWindow);
    PressKey(Qt::Key_F1);
    EXPECT_EQ(shownPage(), QStringLiteral("402.html"));

    // What the graphic windows call with their context.
    ShowHelp(406);
    EXPECT_EQ(shownPage(), QStringLiteral("406.html"));
    EXPECT_TRUE(HelpViewer::Current()->browser()->toPlainText().contains(QStringLiteral("Clock")));
    // Destroying the main window must also close the help viewer, so Current() becomes null.
    window_.reset();  // the end of the program closes the help window
    EXPECT_EQ(HelpViewer::Current(), nullptr);
}

}  // namespace
}  // namespace velmora::testing
