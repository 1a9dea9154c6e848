/*
 * Registers the chart, aspects and timeshift commands on the program's CLI11 app. Each command
 * owns a ChartInput that the parser fills before its callback runs. The session options are only
 * read inside the callbacks. chart and aspects apply the command line to the options with
 * OptionsForInput and then compute with ChartFromInputs. timeshift builds the birth data or reads
 * the stored chart and runs the time shift search without computing positions.
 */
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/ChartInput.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/TimeShiftJson.h"
#include "engine/Aspects.h"
#include "exchange/ChartJson.h"
#include "places/AutoTimeShift.h"
#include "reports/ReportLines.h"
#include "settings/Options.h"

namespace velmora {

namespace {

void AddChart(CLI::App& app, CliSession& session) {
    // Held by shared_ptr because CLI11 writes parsed values into it after this function returns,
    // and the callback reads them later.
    auto input = std::make_shared<ChartInput>();
    CLI::App* command = app.add_subcommand("chart", "Compute a chart and print it as JSON");
    AddChartInputOptions(*command, *input);
    command->callback([input, &session] {
        const Options options = OptionsForInput(*input, session.options());
        const ChartFromInput chart = ChartFromInputs(*input, options);
        // shiftCertain stays empty for --chart or a typed --shift, and the ephemeris choice tells
        // ChartJson which model produced the positions.
        PrintJson(ChartJson(chart.record, chart.shiftCertain, options.side.ephemeris));
    });
}

void AddAspects(CLI::App& app, CliSession& session) {
    auto input = std::make_shared<ChartInput>();
    auto json = std::make_shared<bool>(false);
    CLI::App* command = app.add_subcommand(
        "aspects", "The aspects of a chart with their strengths, in the order they are found");
    AddChartInputOptions(*command, *input);
    command->add_flag("--json", *json, "Print {\"aspects\": [...]} instead of report rows");
    command->callback([input, json, &session] {
        const Options options = OptionsForInput(*input, session.options());
        const ChartRecord record = ChartFromInputs(*input, options).record;
        const AspectSettings settings = AspectSettingsOf(options);
        AspectList aspects;
        // The list has to be built before ComputeStrengths, which works on the entries already
        // collected, in the order they were found.
        BuildAspectList(record, settings, aspects);
        ComputeStrengths(record, settings, aspects);
        if (*json) {
            PrintJson(AspectsJson(aspects));
            return;
        }
        for (const AspectEntry& entry : aspects) PrintLine(AspectRow(entry, 4));
    });
}

void AddTimeShift(CLI::App& app, CliSession& session) {
    auto input = std::make_shared<ChartInput>();
    CLI::App* command = app.add_subcommand(
        "timeshift", "The automatic time shift of a birth (h.mm) and whether it is certain");
    AddChartInputOptions(*command, *input);
    command->callback([input, &session] {
        // Uses the session options unchanged, so --ephemeris, --node and --houses have no effect
        // on this command.
        const Options& options = session.options();
        // With --chart, the time shift is searched for the stored record's own date, time and
        // place.
        ChartRecord record = input->chart.empty() ? BirthDataFromInput(*input, options)
                                                  : StoredChart(input->chart, options);
        PrintJson(TimeShiftJson(FindTimeShift(FieldText(options.dataDir), record)));
    });
}

}  // namespace

void AddChartCommands(CLI::App& app, CliSession& session) {
    AddChart(app, session);
    AddAspects(app, session);
    AddTimeShift(app, session);
}

}  // namespace velmora
