#pragma once

#include <string>
#include <vector>

#include "engine/ChartRecord.h"
#include "reports/LineSink.h"
#include "reports/ReportLines.h"
#include "secondchart/CompareFile.h"
#include "secondchart/CrossAspects.h"
#include "secondchart/MidPoints.h"
#include "secondchart/Previsions.h"
#include "secondchart/TransitSearch.h"

// The lines of the second-chart windows, the same for the program and velmora-cli. Columns
// are separated by tabs; texts are CP1252.
namespace velmora {

struct Options;

// Which entry of the options' analysis files each kind of work reads.
enum AnalysisFileIndex {
    kBirthTexts = 0,
    kTransitTexts = 1,
    kCompareToDayTexts = 2,
    kCompareTwoChartsTexts = 3,
    kSolarRevolutionTexts = 4,
    kProgressionTexts = 5,
    kCompareSolarRevolutionTexts = 6,
    kCompareProgressionTexts = 7,
};

// "Jupiter Tau 12.34 R": the point's long name, sign, degrees in the sign (d.mm), and R when
// retrograde.
std::string PointPlaceText(int point, double longitude, bool retrograde);
// "exact", "begins", "ends".
const char* TransitMomentName(TransitMoment moment);
// The local date and time of a minute count, "dd/mm/yyyy hh:mm" in the date order.
std::string LocalMinuteText(int64_t localMinute, int dateOrder);

struct TransitsReportInput {
    const ChartRecord& natal;
    const ChartRecord& place;  // the second chart: its date starts the period, its place
    int months{1};
    const std::vector<TransitEvent>& events;
    std::string ephemeris;  // name of the ephemeris the positions came from
};

// The birth header, the period line, then one line per event with the text of each exact
// transit from the "Transits" analysis file.
void TransitsReport(LineSink& out, const TransitsReportInput& input, const Options& options,
                    const CountryNameLookup& countryName = {});

// The lines of one transit event, its text aside.
std::string TransitEventLine(const TransitEvent& event, double timeShift, int dateOrder);

// Compare to day and Progression: the moving chart beside the natal one, its aspects to the
// natal chart with their totals, and the texts of the analysis file of `textsIndex`.
// `label` names the moving chart ("Compare to day", "Progression").
void ComparisonReport(LineSink& out, const ChartRecord& natal, const ChartRecord& moving,
                      const char* label, int textsIndex, const Options& options,
                      const CountryNameLookup& countryName = {});

// Solar revolution: the return moment, the return chart's listing, aspects and texts, then
// its aspects to the natal chart with the texts of the solar-revolution comparison.
void SolarRevolutionReport(LineSink& out, const ChartRecord& natal, const ChartRecord& solar,
                           int age, const Options& options,
                           const CountryNameLookup& countryName = {});

// Compare 2 charts: the grid of the aspects (first chart down, second across), the list by
// strength, the totals, the houses of each chart's points in the other's houses, and the
// "Compare two charts" texts chosen by the first chart's sex.
void CompareTwoChartsReport(LineSink& out, const ChartRecord& first, const ChartRecord& second,
                            const Options& options);

// One line per moment with its totals, followed by its aspects to the natal chart.
void PrevisionsReport(LineSink& out, const ChartRecord& natal,
                      const std::vector<PrevisionStep>& steps, const Options& options,
                      const CountryNameLookup& countryName = {});

// The heading line and one line per match of Compare to file, best first.
void CompareFileReport(LineSink& out, const std::vector<CompareMatch>& matches,
                       const Options& options);
// The line of one match (the window's lines after the heading).
std::string CompareMatchLine(const CompareMatch& match, int dateOrder);

// The birth header and one line per mid-point.
void MidPointsReport(LineSink& out, const ChartRecord& record, const std::vector<MidPoint>& mids,
                     const Options& options, const CountryNameLookup& countryName = {});

// One aspect between two charts: point, aspect, point, distance (d.mm) and strength.
std::string CrossAspectRow(const CrossAspect& aspect);
// The totals line of the aspects report.
std::string TotalsRow(const AspectTotals& totals);

}  // namespace velmora
