/*
 * Holds the main menu as constant tables: the popup titles in bar order, one entry per menu item
 * with its id, popup, submenu, text, key, handling scope, answering group and availability, and a
 * separate table of accelerators that have no menu item. The accessors hand these arrays out as
 * spans over static storage, so callers can iterate them for the whole run without copying.
 * FindCommand and GroupOf search by id linearly, menu items first. GroupOf then tries the
 * accelerator table and finally falls back to Frame, so an unknown id gets an answer rather than
 * an error.
 */
#include "ui/CommandTable.h"

#include <array>

#include "ui/CommandIds.h"

namespace velmora {

namespace {

using S = CommandScope;
using G = CommandGroup;

// Every popup text in kCommands is one of these eight strings, mnemonic "&" included, so a title
// changed here has to change in each of its entries too to keep them matching.
constexpr std::array<std::string_view, 8> kPopups = {"&File",     "&Edit",    "&Chart",  "Chart &2",
                                                     "&Graphics", "&Options", "&Window", "&?"};

// `available` marks the commands this program carries out; the one it does not (Second chart)
// has no function and stays grayed.
constexpr std::array kCommands = {
    CommandEntry{cmd::kNew, "&File", "", "&New\tF4", "F4", S::Main, G::Frame, true},
    CommandEntry{cmd::kLoad, "&File", "", "&Load\tShift+F2", "Shift+F2", S::Main, G::Frame, true},
    CommandEntry{cmd::kSave, "&File", "", "&Save\tF2", "F2", S::Child, G::Chart, true},
    CommandEntry{cmd::kModify, "&File", "", "&Modify", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kDelete, "&File", "", "&Delete", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kChartFile, "&File", "", "&Chart file", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kAnalysisFiles, "&File", "", "&Analysis files", "", S::Main, G::Settings,
                 true},
    CommandEntry{cmd::kLocalities, "&File", "Source files", "&Localities", "", S::Main, G::Frame,
                 true},
    CommandEntry{cmd::kImportCharts, "&File", "Source files", "&Import charts...", "", S::Main,
                 G::Frame, true},
    CommandEntry{cmd::kExportFile, "&File", "Export", "&File", "", S::Child, G::Window, true},
    CommandEntry{cmd::kExportClipboard, "&File", "Export", "&Clipboard", "", S::Child, G::Window,
                 true},
    CommandEntry{cmd::kExportCharts, "&File", "Export", "C&harts...", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kPageSetup, "&File", "", "Page setup", "", S::Main, G::Settings, true},
    CommandEntry{cmd::kPrintWindow, "&File", "&Print", "&Window", "", S::Child, G::Window, true},
    CommandEntry{cmd::kPrintChartAndAspects, "&File", "&Print", "&Chart and aspects", "", S::Child,
                 G::Chart, true},
    CommandEntry{cmd::kPrintAnalysis, "&File", "&Print", "&Analysis", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kPrintGraphic, "&File", "&Print", "&Graphic", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kPrintAll, "&File", "&Print", "&All", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kPrinterSetup, "&File", "", "Printer setup", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kQuit, "&File", "", "&Quit\tAlt+F4", "Alt+F4", S::Frame, G::Frame, true},
    CommandEntry{cmd::kCopy, "&Edit", "", "&Copy\tCtrl+Ins", "Ctrl+Ins", S::Child, G::Window, true},
    CommandEntry{cmd::kSearch, "&Edit", "", "&Search\tF5", "F5", S::Child, G::Window, true},
    CommandEntry{cmd::kNext, "&Edit", "", "&Next\tF3", "F3", S::Child, G::Window, true},
    CommandEntry{cmd::kShowChart, "&Chart", "", "&Chart", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kShowAspects, "&Chart", "", "&Aspects", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kShowAnalysis, "&Chart", "", "A&nalysis\tF7", "F7", S::Child, G::Chart, true},
    CommandEntry{cmd::kShowFictive, "&Chart", "", "&Fictive points", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kNewChartWindow, "&Chart", "&New window", "&Chart", "", S::Child, G::Chart,
                 true},
    CommandEntry{cmd::kNewAspectsWindow, "&Chart", "&New window", "&Aspects", "", S::Child,
                 G::Chart, true},
    CommandEntry{cmd::kNewAnalysisWindow, "&Chart", "&New window", "A&nalysis", "", S::Child,
                 G::Chart, true},
    CommandEntry{cmd::kNewFictiveWindow, "&Chart", "&New window", "&Fictive points", "", S::Child,
                 G::Chart, true},
    CommandEntry{cmd::kTransits, "Chart &2", "", "&Transits", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kCompareToDay, "Chart &2", "", "&Compare to day", "", S::Child, G::Chart,
                 true},
    CommandEntry{cmd::kPrevisions2, "Chart &2", "", "Previsions", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kCompareTwoCharts, "Chart &2", "", "Compare &2 charts", "", S::Child,
                 G::Chart, true},
    CommandEntry{cmd::kCompareToFile, "Chart &2", "", "Compare to &file", "", S::Child, G::Chart,
                 true},
    CommandEntry{cmd::kSolarRevolution, "Chart &2", "", "&Solar revolution", "", S::Child, G::Chart,
                 true},
    CommandEntry{cmd::kProgression, "Chart &2", "", "&Progression", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kMidPoints, "Chart &2", "", "&Mid-points", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kSecondChart, "Chart &2", "", "Second chart", "", S::None, G::Chart, false},
    CommandEntry{cmd::kDaisyWheel, "&Graphics", "", "&Daisy wheel\tF6", "F6", S::Child, G::Chart,
                 true},
    CommandEntry{cmd::kPrevisions, "&Graphics", "", "&Previsions", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kSideBySide, "&Graphics", "", "&Side by side", "", S::Child, G::Chart, true},
    CommandEntry{cmd::kClock, "&Graphics", "", "&Clock", "", S::ChildElseMain, G::Graph, true},
    CommandEntry{cmd::kLineGraph, "&Graphics", "", "&Line graph", "", S::ChildElseMain, G::Graph,
                 true},
    CommandEntry{cmd::kTransitsLineGraph, "&Graphics", "", "&Transits line graph", "", S::Child,
                 G::Chart, true},
    CommandEntry{cmd::kPlanetsDisplayed, "&Options", "&Chart", "&Planets displayed", "", S::Main,
                 G::Settings, true},
    CommandEntry{cmd::kPlanetsAspects, "&Options", "&Chart", "Planets &aspects", "", S::Main,
                 G::Settings, true},
    CommandEntry{cmd::kOrbs, "&Options", "&Chart", "&Orbs", "", S::Main, G::Settings, true},
    CommandEntry{cmd::kChartPreferences, "&Options", "&Chart", "P&references...", "", S::Main,
                 G::Settings, true},
    CommandEntry{cmd::kFont, "&Options", "", "&Font", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kGraphicColors, "&Options", "&Graphics", "&Colors", "", S::Main, G::Settings,
                 true},
    CommandEntry{cmd::kGraphicPreferences, "&Options", "&Graphics", "&Preferences...", "", S::Main,
                 G::Settings, true},
    CommandEntry{cmd::kLocalityOptions, "&Options", "", "&Locality", "", S::Main, G::Settings,
                 true},
    CommandEntry{cmd::kOptionsOpen, "&Options", "", "&Open", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kOptionsSave, "&Options", "", "&Save", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kOptionsSaveAs, "&Options", "", "Save &as", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kOptionsReset, "&Options", "", "&Reset", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kTile, "&Window", "", "&Tile\tShift+F5", "", S::Frame, G::Frame, true},
    CommandEntry{cmd::kCascade, "&Window", "", "&Cascade\tShift+F4", "", S::Frame, G::Frame, true},
    CommandEntry{cmd::kArrangeIcons, "&Window", "", "&Organize icons", "", S::Frame, G::Frame,
                 true},
    CommandEntry{cmd::kCloseAll, "&Window", "", "Close &all", "", S::Frame, G::Frame, true},
    CommandEntry{cmd::kAbout, "&?", "", "&Velmora Windows 3.4", "", S::Main, G::Frame, true},
    CommandEntry{cmd::kHelp, "&?", "", "&Help", "F1", S::ChildElseMain, G::Window, true},
};

// The scroll keys carry group Scroll so a text window can answer for them; the editing keys name
// no group and keep the Accelerator default, Frame, which GroupOf then reports for them.
constexpr std::array kExtraAccelerators = {
    Accelerator{cmd::kLineUp, "Up", G::Scroll},
    Accelerator{cmd::kLineDown, "Down", G::Scroll},
    Accelerator{cmd::kPageUp, "PgUp", G::Scroll},
    Accelerator{cmd::kPageDown, "PgDown", G::Scroll},
    Accelerator{cmd::kTop, "Home", G::Scroll},
    Accelerator{cmd::kEnd, "End", G::Scroll},
    Accelerator{cmd::kCut, "Shift+Del"},
    Accelerator{cmd::kPaste, "Shift+Ins"},
    Accelerator{cmd::kClear, "Del"},
    Accelerator{cmd::kClearAll, "Ctrl+Del"},
    Accelerator{cmd::kUndo, "Alt+Backspace"},
};

}  // namespace

// Each std::array converts to a span over its namespace-scope constant storage, so the span stays
// valid for the program's lifetime.
std::span<const CommandEntry> MainMenuCommands() { return kCommands; }
std::span<const std::string_view> MainMenuPopups() { return kPopups; }
std::span<const Accelerator> ExtraAccelerators() { return kExtraAccelerators; }

// Returns a pointer into the constant table or nullptr when the id is no menu item; the
// accelerator-only ids such as kLineUp also give nullptr.
const CommandEntry* FindCommand(int id) {
    // The first entry with the id wins, so a duplicated id would hide any later entry.
    for (const CommandEntry& entry : kCommands)
        if (entry.id == id) return &entry;
    return nullptr;
}

// Example: kSearch is found among the menu items and gives Window; kPageDown misses the menu, is
// found among the accelerators and gives Scroll; kCut is found there with the default Frame; 0
// matches neither and gives Frame.
CommandGroup GroupOf(int id) {
    if (const CommandEntry* entry = FindCommand(id)) return entry->group;
    // Reached only for ids absent from the menu, so an id present in both tables would take its
    // menu group.
    for (const Accelerator& accelerator : kExtraAccelerators)
        if (accelerator.id == id) return accelerator.group;
    // Unknown ids fall back to Frame, the same group the Quit and Window items have.
    return CommandGroup::Frame;
}

}  // namespace velmora
