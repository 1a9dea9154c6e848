/*
 * Builds the paper form of the chart reports as a list of PrintLine entries. Each entry holds its
 * text, how many tab stops it uses and their positions, and Print later hands the list to a
 * ReportPrintout. Each kind of row picks its own stop table. The aspect list lives only while
 * Aspects runs: Aspects fills aspects_, calls AspectLines, then clears it. Interpretation gathers
 * its lines in a temporary list and copies them in without stops.
 */
#include "reports/PrintReport.h"

#include <algorithm>
#include <utility>

#include "engine/ChartEngine.h"
#include "engine/DerivedPoints.h"
#include "engine/Ephemeris.h"
#include "reports/InterpretationBuilder.h"
#include "reports/LineSink.h"
#include "reports/ReportFormat.h"
#include "reports/ReportPrintout.h"
#include "settings/Options.h"

namespace velmora {
namespace {

// Stop tables per kind of row; the tab count passed with each line says how many leading entries
// count, so the trailing zeros are never used.
constexpr TabStopArray kNoStops{};
constexpr TabStopArray kTitleStops{11, 23, 35, 41, 54, 65};
// Five stops for the five tabs of PositionRow; TallyRow and the house rows have three tabs,
// AspectRow four, the totals two.
constexpr TabStopArray kPositionStops{11, 23, 35, 41, 54, 0};
constexpr TabStopArray kTallyStops{18, 24, 42, 0, 0, 0};
constexpr TabStopArray kHouseStops{9, 24, 33, 0, 0, 0};
constexpr TabStopArray kAspectStops{9, 23, 34, 40, 0, 0};
constexpr TabStopArray kTotalStops{12, 40, 0, 0, 0, 0};

}  // namespace

PrintReport::PrintReport(const ChartRecord& record, const Options& options,
                         CountryNameLookup countryName)
    : record_(record), options_(options), countryName_(std::move(countryName)) {
    lines_.reserve(100);
}

void PrintReport::AddTextLine(std::string_view text, int tabCount, const TabStopArray& tabStops) {
    PrintLine line;
    // An empty text with no stops gives an entry equal to the one AddEmptyLine adds: no text,
    // count 0, all stops 0.
    if (!text.empty()) line.text = std::string(text);
    // Out-of-range counts are clamped: 9 becomes 6 and -1 becomes 0.
    line.tabCount = static_cast<int16_t>(std::clamp(tabCount, 0, kPrintTabStops));
    line.tabStops = tabStops;
    lines_.push_back(std::move(line));
}

void PrintReport::AddEmptyLine() { lines_.push_back(PrintLine{}); }

void PrintReport::Header() {
    const std::string country = countryName_ ? countryName_(record_.countryCode) : std::string();
    // Any nonzero printHeader leaves out the person line here.
    if (options_.printHeader == 0) AddTextLine(HeaderPersonLine(record_), 0, kNoStops);
    AddTextLine(HeaderPlaceLine(record_, country, DateOrderOf(options_)), 0, kNoStops);
    AddTextLine(HeaderTimeLine(record_), 0, kNoStops);
    // A printout of a precise chart says how it was made.
    const std::string ephemeris = MakeEphemeris(options_.side.ephemeris)->HeaderLine(record_);
    if (!ephemeris.empty()) AddTextLine(ephemeris, 0, kNoStops);
    AddEmptyLine();
}

void PrintReport::ChartListing() {
    AddTextLine(TitleLine("Chart of ", record_), 6, kTitleStops);
    AddEmptyLine();
    AddTextLine(AyanamsaLine(record_), 5, kPositionStops);
    AddEmptyLine();
    for (int i = 1; i <= kBodyCount; ++i) AddTextLine(PositionRow(record_, i), 5, kPositionStops);
    AddEmptyLine();
    const SignTally tally = TallySigns(record_);
    for (int k = 1; k <= 5; ++k) AddTextLine(TallyRow(tally, k), 3, kTallyStops);
    AddEmptyLine();
    // Sun .. Mars on the left, Jupiter .. Pluto on the right.
    const HousePositionArray houses = HousePositions(record_);
    auto house = [&](int point) {
        return std::string(PointLongName(point)) + "\tin " + std::string(HouseLabel(houses[point]));
    };
    // Row j pairs point j with point j+5, for example 1 with 6, giving ten points in five rows.
    for (int j = 1; j <= 5; ++j) AddTextLine(house(j) + "\t" + house(j + 5), 3, kHouseStops);
    AddEmptyLine();
    AddEmptyLine();
}

void PrintReport::AspectLines() {
    // Outside a run of Aspects, aspects_ is empty and nothing is added.
    if (!aspects_) return;
    AspectTotals totals;
    for (const AspectEntry& entry : *aspects_) {
        AddTextLine(AspectRow(entry, 5), 4, kAspectStops);
        totals.Add(entry.strength);
    }
    // Unlike the screen report, each total has its own labelled line and a five-wide field.
    AddTextLine("\tTotal of positive aspects\t" + FormatInteger(totals.positive, 5), 2,
                kTotalStops);
    AddTextLine("\tTotal of negative aspects\t" + FormatInteger(totals.negative, 5), 2,
                kTotalStops);
    AddTextLine("\tGlobal total\t" + FormatInteger(totals.Global(), 5), 2, kTotalStops);
    AddEmptyLine();
    AddEmptyLine();
}

void PrintReport::Aspects() {
    AddTextLine(TitleLine("Aspects of ", record_), 0, kNoStops);
    AddEmptyLine();
    aspects_.emplace();
    aspects_->reserve(40);
    const AspectSettings settings = AspectSettingsOf(options_);
    BuildAspectList(record_, settings, *aspects_);
    ComputeStrengths(record_, settings, *aspects_);
    AspectLines();
    aspects_.reset();
}

void PrintReport::Interpretation() {
    LineList lines;
    // Empty lines from the builder become text-less entries through AddTextLine.
    ComposeInterpretation(lines, record_, options_);
    for (const std::string& line : lines.lines()) AddTextLine(line, 0, kNoStops);
}

void PrintReport::Print(PrintService* printer) {
    if (printer == nullptr) return;
    ReportPrintout printout(FieldText(record_.name), lines_, options_);
    printer->Print(printout);
}

}  // namespace velmora
