/*
 * Registers the wheel, clock and linegraph subcommands, which all follow one path. The parser
 * fills a GraphRequest owned by each command. The callback checks the output, makes the file name
 * absolute, turns the step into minutes, builds the chart from the input and hands the matching
 * graph to WriteGraph. Only the wheel leaves out --step.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "cli/ChartInput.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/GraphOutput.h"
#include "cli/Output.h"
#include "cli/UsageError.h"
#include "graphics/ClockGraph.h"
#include "graphics/LineGraph.h"

namespace velmora {

namespace {

enum class GraphKind { kWheel, kClock, kLineGraph };

struct GraphRequest {
    GraphKind kind{GraphKind::kWheel};
    ChartInput input;
    GraphOutput output;
    std::string step;  // the graph dialog's step; its default when empty
};

// The step as the graph dialogs read it, in minutes: hours.minutes for the clock, days for
// the line graph; their defaults when not given.
int32_t StepMinutes(const GraphRequest& request) {
    // The number read from --step goes to ClockGraph or LineGraph, which do the conversion. An
    // empty step means 1 hour for the clock and 7 days for the line graph. The wheel has no step
    // and gets 0, which BuildGraph does not pass on.
    switch (request.kind) {
        case GraphKind::kWheel:
            return 0;
        case GraphKind::kClock:
            return ClockGraph::StepMinutesFromHours(
                request.step.empty() ? 1.0 : ReadNumberOption("--step", request.step));
        case GraphKind::kLineGraph:
            return LineGraph::StepMinutesFromDays(
                request.step.empty() ? 7.0 : ReadNumberOption("--step", request.step));
    }
    // Reached only by a kind value outside the three enumerators.
    return 0;
}

// Returns the graph through its ChartGraph base so that WriteGraph handles all three kinds the
// same way. A kind outside the enum throws std::logic_error.
std::unique_ptr<ChartGraph> BuildGraph(GraphKind kind, int32_t stepMinutes,
                                       const ChartRecord& record, const Options& options) {
    switch (kind) {
        case GraphKind::kWheel:
            return std::make_unique<ChartGraph>(record, options);
        case GraphKind::kClock:
            return std::make_unique<ClockGraph>(record, stepMinutes, options);
        case GraphKind::kLineGraph:
            return std::make_unique<LineGraph>(record, stepMinutes, options);
    }
    throw std::logic_error("graph kind");
}

void RunGraph(const GraphRequest& request, CliSession& session) {
    // Output mistakes are reported before the session is touched, so they create no workspace and
    // compute no chart.
    CheckGraphOutput(request.output);
    GraphOutput output = request.output;
    // The program works inside its workspace; the file is named from where it was started.
    if (!output.displayList) output.file = std::filesystem::absolute(output.file).string();
    const int32_t stepMinutes = StepMinutes(request);
    // This is the first call to session.options() on this path, and it sets up the workspace and
    // changes the current directory. The absolute file name above has to be computed before it.
    const Options options = OptionsForInput(request.input, session.options());
    const ChartRecord record = ChartFromInputs(request.input, options).record;
    const std::unique_ptr<ChartGraph> graph =
        BuildGraph(request.kind, stepMinutes, record, options);
    WriteGraph(*graph, options, output);
}

void AddGraph(CLI::App& app, CliSession& session, GraphKind kind, const char* name,
              const char* description, const char* stepHelp) {
    // The parser keeps pointers into this request for the options it fills. The callback holds a
    // copy of the shared pointer, so the request lives on after AddGraph returns.
    auto request = std::make_shared<GraphRequest>();
    request->kind = kind;
    CLI::App* command = app.add_subcommand(name, description);
    AddChartInputOptions(*command, request->input);
    command->add_option("-o,--output", request->output.file,
                        "Picture file; .svg, .png or .pdf chooses the format");
    command->add_option("--size", request->output.size, "Picture size WxH (pixels; points for PDF)")
        ->capture_default_str();
    // A null help string adds no --step option, which is how the wheel gets none.
    if (stepHelp) command->add_option("--step", request->step, stepHelp);
    command->add_flag("--display-list", request->output.displayList,
                      "Print the graph's drawing items, one per line, instead of rendering");
    // The session is captured by reference and must outlive the parse that runs this callback.
    command->callback([request, &session] { RunGraph(*request, session); });
}

}  // namespace

void AddGraphCommands(CLI::App& app, CliSession& session) {
    AddGraph(app, session, GraphKind::kWheel, "wheel", "The chart wheel of a chart", nullptr);
    AddGraph(app, session, GraphKind::kClock, "clock",
             "The clock's first frame: the wheel of the moment entered",
             "Step in hours, H.MM (default 1.00)");
    AddGraph(app, session, GraphKind::kLineGraph, "linegraph",
             "The line graph of the points over twenty steps from the moment entered",
             "Step in days (default 7)");
}

}  // namespace velmora
