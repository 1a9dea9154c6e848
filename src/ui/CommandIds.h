/*
 * Integer ids for each menu command and each accelerator-only key; CommandTable.cpp keys its
 * entries by these values and finds them by a linear match on id, so every constant here must stay
 * distinct across both groups.
 */
#pragma once

// Command identifiers of the main menu and of the accelerator table.
namespace velmora::cmd {

// The ids follow menu order rather than numeric order, and four-digit values such as 1081 or 6011
// sit among three-digit ones; only uniqueness matters to the lookups.
constexpr int kNew = 101;
constexpr int kLoad = 102;
constexpr int kSave = 103;
constexpr int kModify = 104;
constexpr int kDelete = 105;
constexpr int kChartFile = 106;
constexpr int kAnalysisFiles = 107;
constexpr int kLocalities = 1081;
constexpr int kImportCharts = 1082;
constexpr int kExportFile = 1091;
constexpr int kExportClipboard = 1092;
constexpr int kExportCharts = 1093;
constexpr int kPageSetup = 110;
constexpr int kPrintWindow = 1111;
constexpr int kPrintChartAndAspects = 1112;
constexpr int kPrintAnalysis = 1113;
constexpr int kPrintGraphic = 1114;
constexpr int kPrintAll = 1115;
constexpr int kPrinterSetup = 112;
// The Quit, Edit and Window ids share the 243xx range with the accelerator-only ids below (24300
// to 24325), so a new id there must be checked against both lists.
constexpr int kQuit = 24340;
constexpr int kCopy = 24321;
constexpr int kSearch = 24326;
constexpr int kNext = 24328;
constexpr int kShowChart = 1401;
constexpr int kShowAspects = 1402;
constexpr int kShowAnalysis = 1405;
constexpr int kShowFictive = 1408;
constexpr int kNewChartWindow = 401;
constexpr int kNewAspectsWindow = 402;
constexpr int kNewAnalysisWindow = 405;
constexpr int kNewFictiveWindow = 408;
constexpr int kTransits = 501;
constexpr int kCompareToDay = 502;
// Declared out of numeric order, beside the Chart 2 items it sits with in the command table.
constexpr int kPrevisions2 = 509;
constexpr int kCompareTwoCharts = 503;
constexpr int kCompareToFile = 504;
constexpr int kSolarRevolution = 505;
constexpr int kProgression = 506;
constexpr int kMidPoints = 507;
constexpr int kSecondChart = 508;
constexpr int kDaisyWheel = 403;
constexpr int kPrevisions = 409;
constexpr int kSideBySide = 404;
constexpr int kClock = 406;
constexpr int kLineGraph = 407;
constexpr int kTransitsLineGraph = 410;
constexpr int kPlanetsDisplayed = 6011;
constexpr int kPlanetsAspects = 6012;
constexpr int kOrbs = 6013;
constexpr int kChartPreferences = 6014;
constexpr int kFont = 602;
constexpr int kGraphicColors = 6031;
constexpr int kGraphicPreferences = 6032;
constexpr int kLocalityOptions = 604;
constexpr int kOptionsOpen = 605;
constexpr int kOptionsSave = 606;
constexpr int kOptionsSaveAs = 607;
constexpr int kOptionsReset = 608;
constexpr int kTile = 24336;
constexpr int kCascade = 24337;
constexpr int kArrangeIcons = 24335;
constexpr int kCloseAll = 24338;
constexpr int kAbout = 901;
constexpr int kHelp = 902;

// Accelerator-only commands.
constexpr int kLineUp = 24300;
constexpr int kLineDown = 24301;
constexpr int kPageUp = 24302;
constexpr int kPageDown = 24303;
constexpr int kTop = 24304;
constexpr int kEnd = 24305;
// kCut 24320 lies just below kCopy 24321, and kPaste through kUndo run up to 24325, one below
// kSearch 24326.
constexpr int kCut = 24320;
constexpr int kPaste = 24322;
constexpr int kClear = 24323;
constexpr int kClearAll = 24324;
constexpr int kUndo = 24325;

}  // namespace velmora::cmd
