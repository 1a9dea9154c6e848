/*
 * Builds the on-screen chart reports by appending tab-separated lines, made by the ReportLines
 * formatters, to the window's LineSink. The report keeps its own copy of the record: Modify
 * replaces and recomputes it, and Header may adjust its weekday. The window and the options are
 * held by reference. Interpretation gives the sink straight to the interpretation builder instead
 * of going through AppendText.
 */
#include "reports/ChartReport.h"

#include <utility>

#include "engine/Aspects.h"
#include "engine/ChartEngine.h"
#include "engine/DerivedPoints.h"
#include "engine/Ephemeris.h"
#include "reports/InterpretationBuilder.h"
#include "reports/ReportFormat.h"
#include "settings/Options.h"

namespace velmora {

ChartReport::ChartReport(LineSink& window, const ChartRecord& record, const Options& options,
                         CountryNameLookup countryName)
    : window_(window), record_(record), options_(options), countryName_(std::move(countryName)) {}

void ChartReport::AppendText(std::string_view text) { window_.AppendLine(text); }

void ChartReport::AppendEmptyLine() { AppendText({}); }

bool ChartReport::Modify(const ChartDialog& dialog) {
    ChartRecord edited = record_;
    // An empty dialog or a cancelled one leaves record_ untouched, because the edits are made on a
    // copy first.
    if (!dialog || !dialog(edited)) return false;
    record_ = edited;
    // These are assigned after the dialog, so the options' zodiac and house system always win over
    // what the dialog set before the chart is computed again.
    record_.sidereal = options_.zodiac;
    record_.houseSystem = options_.houseSystem;
    ComputeChart(record_, options_.side.ephemeris);
    return true;
}

void ChartReport::Header() {
    int16_t& weekday = record_.birthTime.weekday;
    // An out-of-range weekday is written back to the report's copy as 0, so the place line below
    // formats 0 and not the stray value.
    if (weekday < 1 || weekday > 7) weekday = 0;
    const std::string country = countryName_ ? countryName_(record_.countryCode) : std::string();
    AppendText(HeaderPersonLine(record_));
    AppendText(HeaderPlaceLine(record_, country, DateOrderOf(options_)));
    AppendText(HeaderTimeLine(record_));
    // A chart of the precise ephemeris says so; the classic header is as it always was.
    const std::string ephemeris = MakeEphemeris(options_.side.ephemeris)->HeaderLine(record_);
    if (!ephemeris.empty()) AppendText(ephemeris);
    AppendEmptyLine();
}

void ChartReport::ChartListing() {
    AppendText(AyanamsaLine(record_));
    AppendEmptyLine();
    for (int i = 1; i <= kBodyCount; ++i) AppendText(PositionRow(record_, i));
    AppendEmptyLine();
    const SignTally tally = TallySigns(record_);
    // Row 1 carries count 0 and rows 2..5 carry two counts each (k-1 and k+3), so five rows show
    // all nine counts.
    for (int k = 1; k <= 5; ++k) AppendText(TallyRow(tally, k));
    AppendEmptyLine();
    PlanetsInHouses();
}

void ChartReport::PlanetsInHouses() {
    const HousePositionArray houses = HousePositions(record_);
    for (int i = kSun; i <= kPluto; ++i)
        AppendText(std::string(PointLongName(i)) + "\tin \t" + std::string(HouseLabel(houses[i])));
    AppendEmptyLine();
}

void ChartReport::Aspects() {
    AspectList aspects;
    aspects.reserve(40);
    const AspectSettings settings = AspectSettingsOf(options_);
    BuildAspectList(record_, settings, aspects);
    ComputeStrengths(record_, settings, aspects);
    AspectTotals totals;
    for (const AspectEntry& entry : aspects) {
        AppendText(AspectRow(entry, 4));
        totals.Add(entry.strength);
    }
    // Unlike the printed report, the totals line has no labels: a leading tab, then positive,
    // negative and global sums, each seven wide.
    AppendText("\t" + FormatInteger(totals.positive, 7) + "\t" + FormatInteger(totals.negative, 7) +
               "\t" + FormatInteger(totals.Global(), 7));
    AppendEmptyLine();
}

void ChartReport::Interpretation() { ComposeInterpretation(window_, record_, options_); }

void ChartReport::FictivePoints() {
    const FictivePointArray points = FictivePointLongitudes(record_);
    for (int k = 0; k < kFictivePointCount; ++k) AppendText(FictivePointRow(k, points[k]));
    AppendEmptyLine();
}

}  // namespace velmora
