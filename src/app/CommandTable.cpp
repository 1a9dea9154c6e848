/*
 * Holds the main menu as constant tables: popup titles in menu bar order, one entry per command,
 * and extra accelerators that have no menu item. Each command entry gives its id, popup title,
 * submenu title (empty for an item placed directly in the popup), label with any shortcut text
 * after a tab, key text, scope and an availability flag. The entries follow the popups in the
 * order of kPopups, and the submenu titles group items such as Print, Export and New window.
 * kSecondChart is the only entry with its flag false and scope None. The functions below return
 * views of these arrays or look up a single entry.
 */
#include "app/CommandTable.h"

#include <array>

#include "app/CommandIds.h"

namespace velmora {

namespace {

using S = CommandScope;

// Entries name their popup with the same string, ampersand included, so changing a title here
// means changing it in every entry of that popup.
constexpr std::array<std::string_view, 8> kPopups = {"&File",     "&Edit",    "&Chart",  "Chart &2",
                                                     "&Graphics", "&Options", "&Window", "&?"};

// `available` marks the commands this program carries out; the others (mid-points, second
// chart, previsions, side by side and the transits line graph) have no function and stay
// grayed.
constexpr std::array kCommands = {
    CommandEntry{cmd::kNew, "&File", "", "&New\tF4", "F4", S::Main, true},
    CommandEntry{cmd::kLoad, "&File", "", "&Load\tShift+F2", "Shift+F2", S::Main, true},
    CommandEntry{cmd::kSave, "&File", "", "&Save\tF2", "F2", S::Child, true},
    CommandEntry{cmd::kModify, "&File", "", "&Modify", "", S::Child, true},
    CommandEntry{cmd::kDelete, "&File", "", "&Delete", "", S::Main, true},
    CommandEntry{cmd::kChartFile, "&File", "", "&Chart file", "", S::Main, true},
    CommandEntry{cmd::kAnalysisFiles, "&File", "", "&Analysis files", "", S::Main, true},
    CommandEntry{cmd::kLocalities, "&File", "Source files", "&Localities", "", S::Main, true},
    CommandEntry{cmd::kImportCharts, "&File", "Source files", "&Import charts...", "", S::Main,
                 true},
    CommandEntry{cmd::kExportFile, "&File", "Export", "&File", "", S::Child, true},
    CommandEntry{cmd::kExportClipboard, "&File", "Export", "&Clipboard", "", S::Child, true},
    CommandEntry{cmd::kExportCharts, "&File", "Export", "C&harts...", "", S::Main, true},
    CommandEntry{cmd::kPageSetup, "&File", "", "Page setup", "", S::Main, true},
    CommandEntry{cmd::kPrintWindow, "&File", "&Print", "&Window", "", S::Child, true},
    CommandEntry{cmd::kPrintChartAndAspects, "&File", "&Print", "&Chart and aspects", "", S::Child,
                 true},
    CommandEntry{cmd::kPrintAnalysis, "&File", "&Print", "&Analysis", "", S::Child, true},
    CommandEntry{cmd::kPrintGraphic, "&File", "&Print", "&Graphic", "", S::Child, true},
    CommandEntry{cmd::kPrintAll, "&File", "&Print", "&All", "", S::Child, true},
    CommandEntry{cmd::kPrinterSetup, "&File", "", "Printer setup", "", S::Main, true},
    CommandEntry{cmd::kQuit, "&File", "", "&Quit\tAlt+F4", "Alt+F4", S::Frame, true},
    CommandEntry{cmd::kCopy, "&Edit", "", "&Copy\tCtrl+Ins", "Ctrl+Ins", S::Child, true},
    CommandEntry{cmd::kSearch, "&Edit", "", "&Search\tF5", "F5", S::Child, true},
    CommandEntry{cmd::kNext, "&Edit", "", "&Next\tF3", "F3", S::Child, true},
    CommandEntry{cmd::kShowChart, "&Chart", "", "&Chart", "", S::Child, true},
    CommandEntry{cmd::kShowAspects, "&Chart", "", "&Aspects", "", S::Child, true},
    CommandEntry{cmd::kShowAnalysis, "&Chart", "", "A&nalysis\tF7", "F7", S::Child, true},
    CommandEntry{cmd::kShowFictive, "&Chart", "", "&Fictive points", "", S::Child, true},
    CommandEntry{cmd::kNewChartWindow, "&Chart", "&New window", "&Chart", "", S::Child, true},
    CommandEntry{cmd::kNewAspectsWindow, "&Chart", "&New window", "&Aspects", "", S::Child, true},
    CommandEntry{cmd::kNewAnalysisWindow, "&Chart", "&New window", "A&nalysis", "", S::Child, true},
    CommandEntry{cmd::kNewFictiveWindow, "&Chart", "&New window", "&Fictive points", "", S::Child,
                 true},
    CommandEntry{cmd::kTransits, "Chart &2", "", "&Transits", "", S::Child, true},
    CommandEntry{cmd::kCompareToDay, "Chart &2", "", "&Compare to day", "", S::Child, true},
    CommandEntry{cmd::kPrevisions2, "Chart &2", "", "Previsions", "", S::Child, true},
    CommandEntry{cmd::kCompareTwoCharts, "Chart &2", "", "Compare &2 charts", "", S::Child, true},
    CommandEntry{cmd::kCompareToFile, "Chart &2", "", "Compare to &file", "", S::Child, true},
    CommandEntry{cmd::kSolarRevolution, "Chart &2", "", "&Solar revolution", "", S::Child, true},
    CommandEntry{cmd::kProgression, "Chart &2", "", "&Progression", "", S::Child, true},
    CommandEntry{cmd::kMidPoints, "Chart &2", "", "&Mid-points", "", S::Child, true},
    CommandEntry{cmd::kSecondChart, "Chart &2", "", "Second chart", "", S::None, false},
    CommandEntry{cmd::kDaisyWheel, "&Graphics", "", "&Daisy wheel\tF6", "F6", S::Child, true},
    CommandEntry{cmd::kPrevisions, "&Graphics", "", "&Previsions", "", S::Child, true},
    CommandEntry{cmd::kSideBySide, "&Graphics", "", "&Side by side", "", S::Child, true},
    CommandEntry{cmd::kClock, "&Graphics", "", "&Clock", "", S::ChildElseMain, true},
    CommandEntry{cmd::kLineGraph, "&Graphics", "", "&Line graph", "", S::ChildElseMain, true},
    CommandEntry{cmd::kTransitsLineGraph, "&Graphics", "", "&Transits line graph", "", S::Child,
                 true},
    CommandEntry{cmd::kPlanetsDisplayed, "&Options", "&Chart", "&Planets displayed", "", S::Main,
                 true},
    CommandEntry{cmd::kPlanetsAspects, "&Options", "&Chart", "Planets &aspects", "", S::Main, true},
    CommandEntry{cmd::kOrbs, "&Options", "&Chart", "&Orbs", "", S::Main, true},
    CommandEntry{cmd::kChartPreferences, "&Options", "&Chart", "P&references...", "", S::Main,
                 true},
    CommandEntry{cmd::kFont, "&Options", "", "&Font", "", S::Main, true},
    CommandEntry{cmd::kGraphicColors, "&Options", "&Graphics", "&Colors", "", S::Main, true},
    CommandEntry{cmd::kGraphicPreferences, "&Options", "&Graphics", "&Preferences...", "", S::Main,
                 true},
    CommandEntry{cmd::kLocalityOptions, "&Options", "", "&Locality", "", S::Main, true},
    CommandEntry{cmd::kOptionsOpen, "&Options", "", "&Open", "", S::Main, true},
    CommandEntry{cmd::kOptionsSave, "&Options", "", "&Save", "", S::Main, true},
    CommandEntry{cmd::kOptionsSaveAs, "&Options", "", "Save &as", "", S::Main, true},
    CommandEntry{cmd::kOptionsReset, "&Options", "", "&Reset", "", S::Main, true},
    CommandEntry{cmd::kTile, "&Window", "", "&Tile\tShift+F5", "", S::Frame, true},
    CommandEntry{cmd::kCascade, "&Window", "", "&Cascade\tShift+F4", "", S::Frame, true},
    CommandEntry{cmd::kArrangeIcons, "&Window", "", "&Organize icons", "", S::Frame, true},
    CommandEntry{cmd::kCloseAll, "&Window", "", "Close &all", "", S::Frame, true},
    CommandEntry{cmd::kAbout, "&?", "", "&Velmora Windows 3.4", "", S::Main, true},
    CommandEntry{cmd::kHelp, "&?", "", "&Help", "F1", S::ChildElseMain, true},
};

// Cursor and editing keys bound to command ids without a menu item, listed apart from the menu
// table.
constexpr std::array kExtraAccelerators = {
    Accelerator{cmd::kLineUp, "Up"},          Accelerator{cmd::kLineDown, "Down"},
    Accelerator{cmd::kPageUp, "PgUp"},        Accelerator{cmd::kPageDown, "PgDown"},
    Accelerator{cmd::kTop, "Home"},           Accelerator{cmd::kEnd, "End"},
    Accelerator{cmd::kCut, "Shift+Del"},      Accelerator{cmd::kPaste, "Shift+Ins"},
    Accelerator{cmd::kClear, "Del"},          Accelerator{cmd::kClearAll, "Ctrl+Del"},
    Accelerator{cmd::kUndo, "Alt+Backspace"},
};

}  // namespace

// The spans view static arrays, so they stay valid for the whole run of the program.
std::span<const CommandEntry> MainMenuCommands() { return kCommands; }
std::span<const std::string_view> MainMenuPopups() { return kPopups; }
std::span<const Accelerator> ExtraAccelerators() { return kExtraAccelerators; }

// A linear search over the command table: the first entry with the id is returned, and an id not
// listed gives null, which ChartCommandState treats as grayed.
const CommandEntry* FindCommand(int id) {
    for (const CommandEntry& entry : kCommands)
        if (entry.id == id) return &entry;
    return nullptr;
}

}  // namespace velmora
