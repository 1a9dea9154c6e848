/*
 * Builds the tab-separated lines of the second-chart reports (transits, compare to day and
 * progression, solar revolution, two-chart comparison, previsions, compare to file, mid-points)
 * into a LineSink. Most reports open with the birth header, then list cross aspects found by
 * FindCrossAspects as CrossAspectRow lines closed by a TotalsRow, then add analysis texts. The
 * texts come from a SecondChartTexts opened on the options' analysis file for that kind of work
 * and looked up with TransitKey or ComparisonKey. The options supply the date order, the aspect
 * settings and the file names; each report only appends and keeps no state between calls.
 */
#include "secondchart/SecondChartReports.h"

#include <algorithm>
#include <cstdlib>

#include "charts/CivilMinutes.h"
#include "engine/ChartEngine.h"
#include "engine/DerivedPoints.h"
#include "engine/TimeScales.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"
#include "reports/ChartReport.h"
#include "reports/InterpretationBuilder.h"
#include "reports/ReportFormat.h"
#include "secondchart/SecondChartTexts.h"
#include "settings/Options.h"

namespace velmora {

namespace {

constexpr char kTab = '\t';

// Short names of the aspect kinds for the cells of the comparison grid.
constexpr std::array<const char*, kAspectKinds + 1> kKindShort = {
    "", "Cnj", "Sxt", "Sqr", "Tri", "Opp", "SSx", "SSq", "Qnt", "SQq", "Qcx"};

// The index is one of the AnalysisFileIndex entries; the result is the base name without ".ENG"
// that SecondChartTexts expects.
std::string AnalysisBase(const Options& options, int index) {
    return FieldText(options.analysisFiles[static_cast<std::size_t>(index)]);
}

// Three header lines and a blank line; with no lookup (the default {}) the place line gets an
// empty country name.
void Header(LineSink& out, const ChartRecord& record, const Options& options,
            const CountryNameLookup& countryName) {
    out.AppendLine(HeaderPersonLine(record));
    out.AppendLine(HeaderPlaceLine(record, countryName ? countryName(record.countryCode) : "",
                                   DateOrderOf(options)));
    out.AppendLine(HeaderTimeLine(record));
    out.AppendLine("");
}

// Pads a single digit only: 7 gives "07", 12 stays "12".
std::string TwoDigits(int value) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

// Dates and times of events with every field zero-padded, so that the lines line up and sort.
std::string DateText(const DateTimeBlock& time, int dateOrder) {
    // Day-first gives "07/03/1985" for 7 March 1985, otherwise "03/07/1985"; the year is not
    // padded.
    const std::string day = TwoDigits(time.day);
    const std::string month = TwoDigits(time.month);
    return (dateOrder == kDayFirst ? day + "/" + month : month + "/" + day) + "/" +
           std::to_string(time.year);
}

// For example "07/03/1985 09:05", in the same date order.
std::string DateTimeText(const DateTimeBlock& time, int dateOrder) {
    return DateText(time, dateOrder) + " " + TwoDigits(time.hour) + ":" + TwoDigits(time.minute);
}

std::string PointName(int point) { return std::string(PointLongName(point)); }

// Strongest first by rounded magnitude, equal strengths in list order; nothing rounds to 0.
std::vector<CrossAspect> ByStrength(const CrossAspectList& aspects) {
    std::vector<CrossAspect> sorted;
    for (const CrossAspect& a : aspects)
        if (RoundToInt16(a.strength) != 0) sorted.push_back(a);
    // Stable sort on the absolute rounded value: strengths -12.4, 8.6 and 12.2 round to -12, 9 and
    // 12 and come out as -12, 12, 9, the tie keeping list order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CrossAspect& x, const CrossAspect& y) {
        return std::abs(RoundToInt16(x.strength)) > std::abs(RoundToInt16(y.strength));
    });
    return sorted;
}

// The texts of the aspects by strength, each after a line naming it; keyOf gives the key.
template <class KeyOf>
void AspectTexts(LineSink& out, SecondChartTexts& texts, const CrossAspectList& aspects,
                 KeyOf keyOf) {
    // An unreadable file gives one missing line in place of all the texts.
    if (!texts.available()) {
        out.AppendLine(texts.MissingLine());
        out.AppendLine("");
        return;
    }
    for (const CrossAspect& a : ByStrength(aspects)) {
        const std::vector<std::string> lines = texts.Lines(keyOf(a));
        // An aspect with no text in the file gets no naming line either.
        if (lines.empty()) continue;
        // The naming line shows the rounded strength, then the two points around the aspect name.
        out.AppendLine(FormatInteger(RoundToInt16(a.strength), 4) + " " + PointName(a.first) + " " +
                       std::string(AspectName(a.kind)) + " " + PointName(a.second));
        for (const std::string& line : lines) out.AppendLine(line);
    }
    out.AppendLine("");
}

// Rows keep the order of the list, not strength order; the totals cover every aspect in it.
void AspectsWithTotals(LineSink& out, const CrossAspectList& aspects) {
    for (const CrossAspect& a : aspects) out.AppendLine(CrossAspectRow(a));
    out.AppendLine(TotalsRow(TotalsOf(aspects)));
    out.AppendLine("");
}

// The points of both charts side by side: the bodies, then the Ascendant and the Midheaven.
void SideBySide(LineSink& out, const ChartRecord& natal, const ChartRecord& moving,
                const char* label) {
    // The leading tab leaves the point-name column empty, so "Natal" and the label head the two
    // position columns.
    out.AppendLine(std::string(1, kTab) + "Natal" + kTab + label);
    // Points 1 to 12, then the Ascendant and the Midheaven; point 0 passed to PointPlaceText
    // leaves the name out, since the first column already holds it.
    for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, int{kAscendant}, int{kMidheaven}}) {
        // Only bodies can show R; the two angles never do.
        const bool body = p <= kBodyCount;
        out.AppendLine(
            PointName(p) + kTab +
            PointPlaceText(0, natal.calc.point[p], body && natal.calc.retrograde[p] != 0) + kTab +
            PointPlaceText(0, moving.calc.point[p], body && moving.calc.retrograde[p] != 0));
    }
    out.AppendLine("");
}

// Copies the cusp chart and overwrites its first kBodyCount points with the other chart's, so
// HousePositions places those points among the copied cusps; the line covers Sun to Pluto only.
std::string Houses(const ChartRecord& points, const ChartRecord& houses) {
    // The houses of one chart's points among the other's cusps.
    ChartRecord mixed = houses;
    for (int p = 1; p <= kBodyCount; ++p) mixed.calc.point[p] = points.calc.point[p];
    const HousePositionArray position = HousePositions(mixed);
    std::string line;
    for (int p = kSun; p <= kPluto; ++p) {
        if (p > kSun) line += kTab;
        line += std::string(PointAbbreviation(p)) + " " + std::string(HouseLabel(position[p]));
    }
    return line;
}

}  // namespace

// The longitude is narrowed to float before SplitLongitude; a point of 0 or less gives no name
// prefix.
std::string PointPlaceText(int point, double longitude, bool retrograde) {
    const SplitLongitudeResult split = SplitLongitude(static_cast<float>(longitude));
    std::string text = point > 0 ? PointName(point) + " " : std::string();
    text += std::string(SignAbbreviation(split.sign)) + " " + FormatReal(split.degreesInSign, 5, 2);
    if (retrograde) text += " R";
    return text;
}

// Any value other than Begins or Ends reads "exact".
const char* TransitMomentName(TransitMoment moment) {
    switch (moment) {
        case TransitMoment::Begins:
            return "begins";
        case TransitMoment::Ends:
            return "ends";
        default:
            return "exact";
    }
}

std::string LocalMinuteText(int64_t localMinute, int dateOrder) {
    const std::optional<DateTimeBlock> time = DateTimeOfMinutes(localMinute);
    // "?" when the minute count yields no date.
    if (!time) return "?";
    return DateTimeText(*time, dateOrder);
}

// The distance is turned into d.mm by DistanceDegMin; the strength is written with no decimals.
std::string CrossAspectRow(const CrossAspect& aspect) {
    return PointName(aspect.first) + kTab + std::string(AspectName(aspect.kind)) + kTab +
           PointName(aspect.second) + kTab + FormatReal(DistanceDegMin(aspect.distance), 5, 2) +
           kTab + FormatReal(aspect.strength, 4, 0);
}

// The leading tab leaves the first column empty, so the three totals sit under the columns of the
// rows above.
std::string TotalsRow(const AspectTotals& totals) {
    return std::string(1, kTab) + FormatInteger(totals.positive, 7) + kTab +
           FormatInteger(totals.negative, 7) + kTab + FormatInteger(totals.Global(), 7);
}

std::string TransitEventLine(const TransitEvent& event, double timeShift, int dateOrder) {
    // Events carry UT minutes; the chart's time shift makes them local before formatting.
    return LocalMinuteText(UtToLocalMinute(event.utMinute, timeShift), dateOrder) + kTab +
           PointPlaceText(event.transiting, event.longitude, event.retrograde) + kTab +
           std::string(AspectName(event.kind)) + kTab + PointName(event.natal) + kTab +
           TransitMomentName(event.moment);
}

void TransitsReport(LineSink& out, const TransitsReportInput& input, const Options& options,
                    const CountryNameLookup& countryName) {
    Header(out, input.natal, options, countryName);
    // The heading shows the period start as the place chart's date at midnight; its entered time
    // is not shown.
    DateTimeBlock start = input.place.birthTime;
    start.hour = 0;
    start.minute = 0;
    // Any count other than 1, zero included, reads "months".
    out.AppendLine("Transits from " + DateText(start, DateOrderOf(options)) + " for " +
                   std::to_string(input.months) + (input.months == 1 ? " month" : " months") +
                   " at " + FieldText(input.place.locality) + ", " + input.ephemeris +
                   " ephemeris");
    out.AppendLine("");
    SecondChartTexts texts(AnalysisBase(options, kTransitTexts), input.natal);
    // Missing texts are noted once, and every event is still listed.
    if (!texts.available()) out.AppendLine(texts.MissingLine());
    if (input.events.empty()) out.AppendLine("No transit in this period.");
    for (const TransitEvent& event : input.events) {
        out.AppendLine(TransitEventLine(event, input.place.timeShift, DateOrderOf(options)));
        // Only exact moments get texts; begins and ends lines stand alone.
        if (event.moment != TransitMoment::Exact) continue;
        for (const std::string& line :
             texts.Lines(TransitKey(event.transiting, event.natal, event.kind)))
            out.AppendLine(line);
    }
}

void ComparisonReport(LineSink& out, const ChartRecord& natal, const ChartRecord& moving,
                      const char* label, int textsIndex, const Options& options,
                      const CountryNameLookup& countryName) {
    Header(out, natal, options, countryName);
    out.AppendLine(std::string(label) + ": " +
                   DateTimeText(moving.birthTime, DateOrderOf(options)) + " " +
                   FieldText(moving.locality));
    out.AppendLine("");
    SideBySide(out, natal, moving, label);
    // Moving chart first, so `first` is the moving point, which is the order TransitKey takes.
    const CrossAspectList aspects = FindCrossAspects(moving, natal, AspectSettingsOf(options));
    AspectsWithTotals(out, aspects);
    SecondChartTexts texts(AnalysisBase(options, textsIndex), natal);
    AspectTexts(out, texts, aspects,
                [](const CrossAspect& a) { return TransitKey(a.first, a.second, a.kind); });
}

void SolarRevolutionReport(LineSink& out, const ChartRecord& natal, const ChartRecord& solar,
                           int age, const Options& options, const CountryNameLookup& countryName) {
    Header(out, natal, options, countryName);
    out.AppendLine("Solar revolution at age " + std::to_string(age) + ": " +
                   DateTimeText(solar.birthTime, DateOrderOf(options)) + " " +
                   FieldText(solar.locality));
    out.AppendLine("");
    // The return chart gets the same listing and aspects as a birth chart.
    ChartReport report(out, solar, options, countryName);
    report.ChartListing();
    report.Aspects();
    // The return chart reads as a birth chart, from the solar-revolution file.
    Options own = options;
    own.analysisFiles[kBirthTexts] = options.analysisFiles[kSolarRevolutionTexts];
    // Opened only to test that the file can be read and to give its missing line; the
    // interpretation itself comes from ComposeInterpretation.
    SecondChartTexts probe(AnalysisBase(options, kSolarRevolutionTexts), solar);
    if (probe.available()) {
        ComposeInterpretation(out, solar, own);
        out.AppendLine("");
    } else {
        out.AppendLine(probe.MissingLine());
        out.AppendLine("");
    }
    // The return chart is first, so its points lead the rows and the keys.
    const CrossAspectList aspects = FindCrossAspects(solar, natal, AspectSettingsOf(options));
    out.AppendLine("Solar revolution to natal");
    AspectsWithTotals(out, aspects);
    SecondChartTexts texts(AnalysisBase(options, kCompareSolarRevolutionTexts), natal);
    AspectTexts(out, texts, aspects,
                [](const CrossAspect& a) { return TransitKey(a.first, a.second, a.kind); });
}

void CompareTwoChartsReport(LineSink& out, const ChartRecord& first, const ChartRecord& second,
                            const Options& options) {
    out.AppendLine("1: " + HeaderPersonLine(first));
    out.AppendLine("2: " + HeaderPersonLine(second));
    out.AppendLine("");
    const AspectSettings settings = AspectSettingsOf(options);
    const CrossAspectList aspects = FindCrossAspects(first, second, settings);

    // Points enabled in the aspect settings, the same list across and down, so the grid is square.
    std::vector<int> used;
    for (int p = 1; p <= kPointCount; ++p)
        if (settings.pointAspected[p] != 0) used.push_back(p);
    std::string heading = "1 \\ 2";
    for (int b : used) heading += kTab + std::string(PointAbbreviation(b));
    out.AppendLine(heading);
    for (int a : used) {
        std::string row(PointAbbreviation(a));
        for (int b : used) {
            row += kTab;
            // The first aspect found for the pair fills the cell, e.g. "Sqr -7"; a pair with none
            // leaves the cell empty between tabs.
            for (const CrossAspect& c : aspects) {
                if (c.first != a || c.second != b) continue;
                // kKindShort is indexed by aspect kind, entry 0 being empty.
                row += std::string(kKindShort[c.kind]) + " " +
                       FormatInteger(RoundToInt16(c.strength), 0);
                break;
            }
        }
        out.AppendLine(row);
    }
    out.AppendLine("");
    // Aspects rounding to strength 0 are left out of this list, but the totals below still count
    // them.
    for (const CrossAspect& a : ByStrength(aspects)) out.AppendLine(CrossAspectRow(a));
    out.AppendLine(TotalsRow(TotalsOf(aspects)));
    out.AppendLine("");
    out.AppendLine("Points of 1 in the houses of 2");
    out.AppendLine(Houses(first, second));
    out.AppendLine("Points of 2 in the houses of 1");
    out.AppendLine(Houses(second, first));
    out.AppendLine("");
    // The first chart's record picks the {man|woman} parts; the keys use the "6." ComparisonKey
    // form.
    SecondChartTexts texts(AnalysisBase(options, kCompareTwoChartsTexts), first);
    AspectTexts(out, texts, aspects,
                [](const CrossAspect& a) { return ComparisonKey(a.first, a.second, a.kind); });
}

void PrevisionsReport(LineSink& out, const ChartRecord& natal,
                      const std::vector<PrevisionStep>& steps, const Options& options,
                      const CountryNameLookup& countryName) {
    Header(out, natal, options, countryName);
    for (const PrevisionStep& step : steps) {
        // TotalsRow begins with a tab, so the totals follow the date and time as separate columns.
        out.AppendLine(DateTimeText(step.time, DateOrderOf(options)) + TotalsRow(step.totals));
        // Each aspect is indented by one tab under its moment.
        for (const CrossAspect& a : step.aspects) out.AppendLine(kTab + CrossAspectRow(a));
        out.AppendLine("");
    }
}

std::string CompareMatchLine(const CompareMatch& match, int dateOrder) {
    return match.name + kTab + match.firstName + kTab + DateText(match.birthTime, dateOrder) +
           kTab + FormatInteger(match.age, 3) + kTab + FormatInteger(match.positive, 6) + kTab +
           FormatInteger(match.negative, 6) + kTab + FormatInteger(match.difference, 6);
}

void CompareFileReport(LineSink& out, const std::vector<CompareMatch>& matches,
                       const Options& options) {
    out.AppendLine(std::string("Name") + kTab + "First name" + kTab + "Birth" + kTab + "Age" +
                   kTab + "Positive" + kTab + "Negative" + kTab + "Difference");
    for (const CompareMatch& match : matches)
        out.AppendLine(CompareMatchLine(match, DateOrderOf(options)));
    // The heading is always written; this line appears only when the list is empty.
    if (matches.empty()) out.AppendLine("No chart of the file passes the filters.");
}

void MidPointsReport(LineSink& out, const ChartRecord& record, const std::vector<MidPoint>& mids,
                     const Options& options, const CountryNameLookup& countryName) {
    Header(out, record, options, countryName);
    for (const MidPoint& mid : mids) {
        std::string line = std::string(PointAbbreviation(mid.first)) + "/" +
                           std::string(PointAbbreviation(mid.second)) + kTab +
                           PointPlaceText(0, mid.longitude, false);
        // The first near point follows a tab and the rest are joined by ", "; with none the line
        // ends at the longitude.
        for (std::size_t i = 0; i < mid.near.size(); ++i)
            line += (i == 0 ? std::string(1, kTab) : std::string(", ")) + PointName(mid.near[i]);
        out.AppendLine(line);
    }
}

}  // namespace velmora
