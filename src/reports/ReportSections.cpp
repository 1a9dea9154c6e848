/*
 * Builds each section of a chart text window. Every call makes a fresh TextWindowSink over the
 * window and a ChartReport over the record, the options and a country-name lookup taken from the
 * options, then runs the one ChartReport method for that section. The sink and the report live
 * only for the length of the call, and each line the report writes is appended to the window.
 */
#include "reports/ReportSections.h"

#include "reports/ChartReport.h"
#include "reports/CountryNames.h"
#include "reports/TextWindowSink.h"

namespace velmora {

namespace {

// Section is any callable that takes a ChartReport&. The sink is declared before the report so
// that it outlives the report, which writes through it.
template <class Section>
void Build(const ChartRecord& record, const Options& options, TextWindowModel& window,
           Section section) {
    TextWindowSink sink(window);
    ChartReport report(sink, record, options, CountryNamesFromTable(options));
    section(report);
}

}  // namespace

void ReportSections::Header(const ChartRecord& record, const Options& options,
                            TextWindowModel& window) {
    Build(record, options, window, [](ChartReport& report) { report.Header(); });
}

void ReportSections::ChartListing(const ChartRecord& record, const Options& options,
                                  TextWindowModel& window) {
    Build(record, options, window, [](ChartReport& report) { report.ChartListing(); });
}

void ReportSections::Aspects(const ChartRecord& record, const Options& options,
                             TextWindowModel& window) {
    Build(record, options, window, [](ChartReport& report) { report.Aspects(); });
}

void ReportSections::Interpretation(const ChartRecord& record, const Options& options,
                                    TextWindowModel& window) {
    Build(record, options, window, [](ChartReport& report) { report.Interpretation(); });
}

void ReportSections::FictivePoints(const ChartRecord& record, const Options& options,
                                   TextWindowModel& window) {
    Build(record, options, window, [](ChartReport& report) { report.FictivePoints(); });
}

}  // namespace velmora
