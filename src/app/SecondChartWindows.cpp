/*
 * Turns an accepted second-chart command into a report and a window through the ChartWindowHost.
 * ShowSecondChart dispatches on the command id and checks that the variant holds the alternative
 * expected for that id; on a mismatch nothing is shown. Most helpers name the second chart, have
 * the host compute it, write the report into a Lines sink and ask the host to open a window with
 * both charts and those lines. Return and progression charts first look for their moment and then
 * give it the shift of its own place; when no moment is found, a warning box appears and no window
 * opens.
 */
#include "app/SecondChartWindows.h"

#include <QMessageBox>
#include <optional>

#include "app/ChartWindowHost.h"
#include "app/CompareFileWindow.h"
#include "charts/ChartFile.h"
#include "charts/Progression.h"
#include "charts/SecondChart.h"
#include "charts/SolarReturn.h"
#include "engine/text/FileError.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"
#include "engine/text/ui/FileErrorBox.h"
#include "places/AutoTimeShift.h"
#include "places/LocalTimeAtPlace.h"
#include "platform/AnsiText.h"
#include "secondchart/CompareFile.h"
#include "secondchart/MidPoints.h"
#include "secondchart/PositionSource.h"
#include "secondchart/Previsions.h"
#include "secondchart/SecondChartReports.h"
#include "secondchart/TransitSearch.h"
#include "settings/Options.h"
#include "ui/CommandIds.h"

namespace velmora {

namespace {

// A return or progressed moment is found with the shift of the date the user chose; the chart
// shows it as the local time of its place at that instant, with the shift in force then (a
// December return at Seattle is read in winter time even when the dialog's date was in June).
void SetMomentAtOwnShift(ChartRecord& second, const DateTimeBlock& moment, const Options& options) {
    // birthTime is set before the call and set again in the catch, so a throw partway through
    // still leaves the found moment in place.
    second.birthTime = moment;
    const std::string dataDir = FieldText(options.dataDir);
    try {
        // The lookup reads the time tables from the data folder of the current options; a
        // FileError it raises is caught below.
        SetMomentAtPlace(second, moment, second.timeShift,
                         [&dataDir](const ChartRecord& r) { return FindTimeShift(dataDir, r); });
    } catch (const FileError&) {
        // Without the time tables the moment keeps the shift it was found with.
        second.birthTime = moment;
    }
}

// A report builder's lines, kept for the window.
class Lines : public LineSink {
public:
    // Each line is copied into a std::string, because the view need not outlive the call.
    void AppendLine(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

void NoMoment(const char* title, QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, FromAnsi(title),
                    QStringLiteral("No moment can be found for this chart."), QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("NoMoment"));
    box.exec();
}

// The name and the first name, joined by one space.
std::string Title(const ChartRecord& record) {
    return FieldText(record.name) + " " + FieldText(record.firstName);
}

void ShowTransits(const TransitsInput& transits, const ChartRecord& chart, ChartWindowHost& host) {
    const Options& options = host.options();
    ChartRecord second = transits.second;
    NameSecondChart(second, "Transits", chart);
    host.ComputeChart(second);

    TransitQuery query;
    // The search runs from local midnight of the transit date to the given number of months later,
    // both converted to UT minutes with the second chart's shift.
    query.fromUtMinute = LocalMidnightUt(second.birthTime, second.timeShift);
    query.toUtMinute = MonthsLaterUt(second.birthTime, transits.months, second.timeShift);
    // A transiting point is searched only when its flag in the dialog's input is nonzero.
    for (int p = kFirstTransitingPoint; p <= kLastTransitingPoint; ++p)
        if (transits.transiting[static_cast<std::size_t>(p)] != 0) query.transiting.push_back(p);
    // Aspect kinds are numbered from 1; each kind is searched only when it is enabled in the
    // options.
    for (int k = 1; k <= kTransitKinds; ++k) query.kinds[k] = options.transitAspects[k] != 0;
    // Natal points are numbered from 1 to kPointCount, and only those marked as aspected in the
    // options are targets.
    for (int p = 1; p <= kPointCount; ++p)
        if (options.pointAspected[p] != 0) query.natal.push_back(p);
    query.orb = options.side.transitOrb;
    const EphemerisChoice& choice = options.side.ephemeris;
    // Positions come from the ephemeris chosen in the options, set up for the natal chart.
    const std::vector<TransitEvent> events =
        SearchTransits(*MakePositionSource(chart, choice), chart, query);

    Lines lines;
    TransitsReport(
        lines, {chart, second, transits.months, events, std::string(EphemerisTitle(choice.kind))},
        options, host.countryNames());
    host.OpenSecondChartWindow(chart, second, lines.lines);
}

// second is taken by value because ComputeChart changes it; the caller's record is left as it was.
void ShowComparison(ChartRecord second, const ChartRecord& chart, const char* label, int textsIndex,
                    ChartWindowHost& host) {
    host.ComputeChart(second);
    Lines lines;
    ComparisonReport(lines, chart, second, label, textsIndex, host.options(), host.countryNames());
    host.OpenSecondChartWindow(chart, second, lines.lines);
}

void ShowTwoCharts(ChartRecord second, const ChartRecord& chart, ChartWindowHost& host) {
    host.ComputeChart(second);
    Lines lines;
    CompareTwoChartsReport(lines, chart, second, host.options());
    host.OpenSecondChartWindow(chart, second, lines.lines);
}

void ShowPrevisions(const PrevisionsInput& previsions, const ChartRecord& chart,
                    ChartWindowHost& host, QWidget* parent) {
    ChartRecord moving = previsions.second;
    NameSecondChart(moving, "Previsions", chart);
    const auto steps =
        ComputePrevisions(chart, moving, previsions.step, previsions.steps,
                          AspectSettingsOf(host.options()), host.options().side.ephemeris);
    // An empty result and an empty list of steps both count as no moment.
    if (!steps || steps->empty()) {
        NoMoment("Previsions", parent);
        return;
    }
    Lines lines;
    PrevisionsReport(lines, chart, *steps, host.options(), host.countryNames());
    // The window shows the chart of the first step as its second chart.
    host.OpenSecondChartWindow(chart, steps->front().chart, lines.lines);
}

void ShowCompareFile(const CompareFileInput& filters, const ChartRecord& chart,
                     ChartWindowHost& host) {
    ChartFile& file = host.chartFile();
    std::vector<ChartRecord> charts;
    // Every chart is read into memory before the comparison; a FileError from a read goes to the
    // caller.
    charts.reserve(static_cast<std::size_t>(file.Count()));
    for (int i = 0; i < file.Count(); ++i) charts.push_back(file.ReadChart(i));
    const SecondChartServices services = host.secondChartServices();
    DateTimeBlock today;
    // Today comes from the services' clock, else the system's local time, by the same rule the
    // dialogs use.
    FillFromClock(today, services.clock ? services.clock : LocalClock(SystemLocalTime));
    const std::vector<CompareMatch> matches =
        CompareToCharts(chart, charts, filters, today, AspectSettingsOf(host.options()),
                        host.options().side.ephemeris);

    Lines lines;
    CompareFileReport(lines, matches, host.options());
    std::vector<int> positions;
    // positions[i] is the chart-file index of the i-th match, so the window can map a chosen line
    // back to its chart.
    for (const CompareMatch& match : matches) positions.push_back(match.index);
    const QString title = FromAnsi("Compare to file " + Title(chart));
    auto* window = new CompareFileWindow(
        title, lines.lines, std::move(positions), [&host, chart](int position) {
            try {
                ShowTwoCharts(host.chartFile().ReadChart(position), chart, host);
            } catch (const FileError& error) {
                ShowFileError(error);
            }
        });
    host.OpenChildWindow(window);
}

}  // namespace

void ShowSecondChart(const SecondChartInput& input, const ChartRecord& chart, ChartWindowHost& host,
                     QWidget* parent) {
    // Each case acts only when the variant holds the alternative for its command.
    switch (input.command) {
        case cmd::kTransits:
            if (const auto* transits = std::get_if<TransitsInput>(&input.parameters))
                ShowTransits(*transits, chart, host);
            return;
        case cmd::kCompareToDay:
            if (const auto* day = std::get_if<DateTimeInput>(&input.parameters)) {
                // The chart of a day is nobody's: the window names it after its date and time.
                ChartRecord second = day->second;
                // Empty name fields leave the window to title the chart by its date and time.
                SetFieldText(second.name, "");
                SetFieldText(second.firstName, "");
                ShowComparison(second, chart, "Compare to day", kCompareToDayTexts, host);
            }
            return;
        case cmd::kCompareTwoCharts:
            if (const auto* stored = std::get_if<ChartRecord>(&input.parameters))
                ShowTwoCharts(*stored, chart, host);
            return;
        case cmd::kPrevisions2:
            if (const auto* previsions = std::get_if<PrevisionsInput>(&input.parameters))
                ShowPrevisions(*previsions, chart, host, parent);
            return;
        case cmd::kCompareToFile:
            if (const auto* filters = std::get_if<CompareFileInput>(&input.parameters))
                ShowCompareFile(*filters, chart, host);
            return;
        case cmd::kSolarRevolution:
            if (const auto* solar = std::get_if<SolarRevolutionInput>(&input.parameters)) {
                ChartRecord second = solar->second;
                // The return moment is searched with the dialog's shift for the given age; an
                // empty result means none was found.
                const std::optional<DateTimeBlock> moment = SolarReturnMoment(
                    chart, solar->age, second.timeShift, host.options().side.ephemeris);
                if (!moment) {
                    NoMoment("Solar revolution", parent);
                    return;
                }
                // The found moment is then given the shift of its own place before the chart is
                // named and computed.
                SetMomentAtOwnShift(second, *moment, host.options());
                NameSecondChart(second, "Solar revolution", chart);
                host.ComputeChart(second);
                Lines lines;
                SolarRevolutionReport(lines, chart, second, solar->age, host.options(),
                                      host.countryNames());
                host.OpenSecondChartWindow(chart, second, lines.lines);
            }
            return;
        case cmd::kProgression:
            if (const auto* progression = std::get_if<DateTimeInput>(&input.parameters)) {
                ChartRecord second = progression->second;
                // The progressed moment is derived from the date the user chose.
                const std::optional<DateTimeBlock> moment =
                    ProgressedMoment(chart, second.birthTime, second.timeShift);
                if (!moment) {
                    NoMoment("Progression", parent);
                    return;
                }
                // The remark keeps the date progressed to; the chart shows the progressed one.
                SetFieldText(second.remark,
                             DateToText(second.birthTime, DateOrderOf(host.options())));
                SetMomentAtOwnShift(second, *moment, host.options());
                NameSecondChart(second, "Progression", chart);
                // ShowComparison computes the chart, so it is not computed here.
                ShowComparison(second, chart, "Progression", kCompareProgressionTexts, host);
            }
            return;
        default:
            return;
    }
}

void ShowMidPoints(const ChartRecord& chart, ChartWindowHost& host) {
    // Only a copy is named; the caller's chart keeps its own name.
    ChartRecord named = chart;
    NameSecondChart(named, "Mid-points", chart);
    Lines lines;
    MidPointsReport(lines, chart, ComputeMidPoints(chart, AspectSettingsOf(host.options())),
                    host.options(), host.countryNames());
    // A report window, since mid-points involve only the one chart.
    host.OpenReportWindow(named, lines.lines);
}

}  // namespace velmora
