/*
 * Registers the report subcommand. It builds a chart from the chart input options and prints, one
 * line at a time, the lines that ChartWindowLines produces for the chosen kind.
 */
#include <CLI/CLI.hpp>
#include <map>
#include <memory>

#include "cli/ChartInput.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/WindowLines.h"

namespace velmora {

void AddReportCommand(CLI::App& app, CliSession& session) {
    // The keys must match the IsMember list below, because at() throws std::out_of_range for a
    // word it lacks.
    static const std::map<std::string, ReportKind> kKinds = {{"header", ReportKind::kHeader},
                                                             {"listing", ReportKind::kListing},
                                                             {"aspects", ReportKind::kAspects},
                                                             {"fictive", ReportKind::kFictive},
                                                             {"analysis", ReportKind::kAnalysis}};
    auto input = std::make_shared<ChartInput>();
    auto kind = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand(
        "report", "The lines of a chart report as a chart window holds them, header first");
    command->add_option("KIND", *kind, "listing, aspects, fictive, analysis or header")
        ->required()
        ->check(CLI::IsMember({"listing", "aspects", "fictive", "analysis", "header"}));
    AddChartInputOptions(*command, *input);
    command->callback([input, kind, &session] {
        // Options for this input, derived from the session's options.
        const Options options = OptionsForInput(*input, session.options());
        const ChartRecord record = ChartFromInputs(*input, options).record;
        for (const std::string& line : ChartWindowLines(kKinds.at(*kind), record, options)) {
            PrintLine(line);
        }
    });
}

}  // namespace velmora
