/*
 * Renders a chart window's text as plain strings by running the report sections into a
 * TextWindowModel and reading its lines back.
 */
#include "cli/WindowLines.h"

#include "charts/ChartNaming.h"
#include "engine/text/TextUtil.h"
#include "reports/ReportSections.h"
#include "settings/Options.h"
#include "textwin/TextWindowModel.h"

namespace velmora {

// The record is taken by value, so naming it changes only this copy.
std::vector<std::string> ChartWindowLines(ReportKind kind, ChartRecord record,
                                          const Options& options) {
    // A chart window names an unnamed chart after its birth date and time before it builds.
    NameUnnamedChart(record, DateOrderOf(options));
    ReportSections sections;
    TextWindowModel window;
    // The header is built for every kind; kHeader adds nothing after it.
    sections.Header(record, options, window);
    switch (kind) {
        case ReportKind::kHeader:
            break;
        case ReportKind::kListing:
            sections.ChartListing(record, options, window);
            break;
        case ReportKind::kAspects:
            sections.Aspects(record, options, window);
            break;
        case ReportKind::kFictive:
            sections.FictivePoints(record, options, window);
            break;
        case ReportKind::kAnalysis:
            sections.Interpretation(record, options, window);
            break;
    }
    std::vector<std::string> lines;
    lines.reserve(window.lines().size());
    // A line the window holds as absent becomes an empty string, keeping the count equal to the
    // window's.
    for (const auto& line : window.lines()) lines.push_back(line.value_or(std::string()));
    return lines;
}

}  // namespace velmora
