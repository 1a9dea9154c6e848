/*
 * Registers the two-chart and time graph commands. Each command owns a SecondGraphRequest that the
 * parser fills. Each callback first resolves the output and then reads the session options, which
 * moves into the workspace. It then computes the first chart and either a second chart or a time
 * range, and passes the resulting graph to WriteGraph. A typed second chart borrows the first
 * chart's place when it has none, and always borrows its zodiac and houses. The time graphs read
 * their start through the same date parsing as a chart.
 */
#include "cli/SecondChartGraphCommands.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartNaming.h"
#include "charts/CivilMinutes.h"
#include "cli/ChartInput.h"
#include "cli/CliSession.h"
#include "cli/GraphOutput.h"
#include "cli/UsageError.h"
#include "engine/text/FixedText.h"
#include "graphics/BiWheelGraph.h"
#include "graphics/PrevisionsGraph.h"
#include "graphics/SideBySideGraph.h"
#include "graphics/TransitGraph.h"
#include "secondchart/ClassicPositions.h"
#include "secondchart/CrossAspects.h"
#include "secondchart/TimeGraphFeed.h"

namespace velmora {

namespace {

// The options of every second-chart graph command.
struct SecondGraphRequest {
    ChartInput input;   // the natal (inner, left) chart
    ChartInput second;  // the other chart of the two-chart graphs
    GraphOutput output;
    std::string from;  // start date YYYY-MM-DD of the time graphs
    // Midnight unless --from-time is given.
    std::string fromTime{"00:00"};
    std::string step;                  // days for the transits, days.hours for the previsions
    std::string steps;                 // number of previsions steps
    // Parsed by PointList, each entry from 1 to 12.
    std::string points{"6,7,8,9,10"};  // transiting points
    // When empty, the orb is left as the query holds it.
    std::string orb;
    std::string today;  // YYYY-MM-DD of today's line, "none", or the system date
};

void AddOutputOptions(CLI::App& command, GraphOutput& output) {
    command.add_option("-o,--output", output.file,
                       "Picture file; .svg, .png or .pdf chooses the format");
    command.add_option("--size", output.size, "Picture size WxH (pixels; points for PDF)")
        ->capture_default_str();
    command.add_flag("--display-list", output.displayList,
                     "Print the graph's drawing items, one per line, instead of rendering");
}

void AddSecondChartOptions(CLI::App& command, ChartInput& second) {
    const std::string group = "Second chart";
    // Each typed second-chart option excludes --chart2, so the parser refuses a stored chart mixed
    // with typed fields.
    auto* chart = command.add_option("--chart2", second.chart,
                                     "The second chart: the chart at this index position of "
                                     "the chart file, as stored");
    chart->group(group);
    // Captures command and chart by reference, and is used only inside this function.
    const auto add = [&](const char* name, std::string& value, const char* help) {
        command.add_option(name, value, help)->group(group)->excludes(chart);
    };
    add("--name2", second.name, "Second chart: family name");
    add("--first2", second.firstName, "Second chart: first name");
    add("--date2", second.date, "Second chart: local date, YYYY-MM-DD");
    add("--time2", second.time, "Second chart: local time, HH:MM");
    add("--shift2", second.shift, "Second chart: time shift H.MM, or auto (default)");
    add("--place2", second.place, "Second chart: locality (default the first chart's place)");
    add("--lat2", second.latitude, "Second chart: latitude D.MM, positive north");
    add("--lon2", second.longitude, "Second chart: longitude D.MM, positive west");
}

// Resolves -o against the folder the program was started from, before the session moves
// into the workspace.
void ResolveOutput(GraphOutput& output) {
    CheckGraphOutput(output);
    // Callers run this before session.options() changes the current directory.
    if (!output.displayList) output.file = std::filesystem::absolute(output.file).string();
}

// The second chart: stored, or typed with the first chart's place, zodiac and houses
// wherever its own are not given.
ChartRecord SecondChart(const SecondGraphRequest& request, const Options& options) {
    // A stored chart is used as it is; nothing is taken over from the first chart.
    if (!request.second.chart.empty()) return StoredChart(request.second.chart, options);
    ChartInput second = request.second;
    // The place is borrowed only when none of place, latitude and longitude is given; giving any
    // one of them keeps all of its own. Country and area come along so the same locality is found.
    if (second.place.empty() && second.latitude.empty() && second.longitude.empty()) {
        second.place = request.input.place;
        second.latitude = request.input.latitude;
        second.longitude = request.input.longitude;
        second.country = request.input.country;
        second.area = request.input.area;
    }
    // There are no second-chart options for these, so they always follow the first chart.
    second.zodiac = request.input.zodiac;
    second.houses = request.input.houses;
    try {
        return ChartFromInputs(second, options).record;
    } catch (const UsageError& error) {
        // Only usage errors get the prefix that names the second chart; other exceptions pass
        // unchanged.
        throw UsageError(std::string("second chart (--date2, --time2, ... or --chart2): ") +
                         error.what());
    }
}

std::string TitleOf(const ChartRecord& record) {
    std::string title = FieldText(record.name);
    const std::string first = FieldText(record.firstName);
    // A blank goes between the names only when both are present, so a record with only a first
    // name gives just that name.
    if (!first.empty()) title += (title.empty() ? "" : " ") + first;
    return title;
}

// The start of a time graph as a local date and time.
DateTimeBlock StartOf(const SecondGraphRequest& request, const Options& options) {
    if (request.from.empty()) throw UsageError("--from is required");
    ChartInput probe;
    probe.date = request.from;
    probe.time = request.fromTime;
    // Only the birthTime of the result is used, so the coordinates are fixed at 0 and not taken
    // from the request.
    probe.latitude = "0";
    probe.longitude = "0";
    try {
        return BirthDataFromInput(probe, options).birthTime;
    } catch (const UsageError& error) {
        throw UsageError(std::string("--from/--from-time: ") + error.what());
    }
}

std::vector<int> PointList(const std::string& text) {
    std::vector<int> points;
    size_t start = 0;
    // The condition lets the word after the last comma be read. Tracing "6,7": the first pass
    // reads "6" and start becomes 2; the second pass finds no comma, reads "7" and breaks. Every
    // word, empty ones included, goes through ReadIntegerOption.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string word =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        points.push_back(ReadIntegerOption("--points", word, 1, 12));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return points;
}

void RunBiWheel(SecondGraphRequest& request, CliSession& session, bool sideBySide) {
    // Runs before session.options(), which changes the current directory.
    ResolveOutput(request.output);
    const Options& options = session.options();
    const ChartRecord inner = ChartFromInputs(request.input, options).record;
    const ChartRecord outer = SecondChart(request, options);
    if (sideBySide) {
        WriteGraph(SideBySideGraph(inner, outer, options), options, request.output);
        return;
    }
    // Cross aspects are worked out only for the biwheel, and are copied into AspectEntry items for
    // the chords.
    AspectList cross;
    for (const CrossAspect& a : FindCrossAspects(inner, outer, AspectSettingsOf(options))) {
        cross.push_back(AspectEntry{a.first, a.second, a.kind, a.distance, a.strength});
    }
    WriteGraph(BiWheelGraph(inner, outer, std::move(cross), options), options, request.output);
}

void RunTransitGraph(SecondGraphRequest& request, CliSession& session) {
    ResolveOutput(request.output);
    const Options& options = session.options();
    const ChartRecord natal = ChartFromInputs(request.input, options).record;
    const DateTimeBlock start = StartOf(request, options);
    const double stepDays = request.step.empty() ? 7.0 : ReadNumberOption("--step", request.step);
    // The negated test also refuses NaN, since every comparison with NaN is false.
    if (!(stepDays > 0.0 && stepDays <= 365.0)) {
        throw UsageError("--step: expected days above 0, at most 365: '" + request.step + "'");
    }
    TransitQuery query;
    // The start is read as local time in the natal chart's time shift.
    query.fromUtMinute = LocalToUtMinute(MinutesOf(start), natal.timeShift);
    // Twenty steps, as the line graph shows.
    query.toUtMinute = query.fromUtMinute + static_cast<int64_t>(stepDays * 1440.0 * 20.0);
    query.transiting = PointList(request.points);
    // A fixed set of natal points, not affected by --points.
    query.natal = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 22};
    // Turns on every transit kind from index 1 to kTransitKinds.
    for (int k = 1; k <= kTransitKinds; ++k) query.kinds[k] = true;
    if (!request.orb.empty()) {
        query.orb = ReadNumberOption("--orb", request.orb);
        // NaN and values outside (0, 30) are refused.
        if (!(query.orb > 0.0 && query.orb < 30.0)) {
            throw UsageError("--orb: expected degrees above 0 and below 30: '" + request.orb + "'");
        }
    }
    const ClassicPositions positions(natal);
    TransitGraphData data = TransitGraphOf(positions, natal, query);
    data.title = TitleOf(natal);
    data.dateOrder = DateOrderOf(options);
    // "none" leaves nowUtMinute as TransitGraphData sets it.
    if (request.today != "none") {
        if (request.today.empty()) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                std::chrono::system_clock::now().time_since_epoch());
            // Whole minutes of the system clock since its epoch.
            data.nowUtMinute = seconds.count() / 60;
        } else {
            SecondGraphRequest probe;
            probe.from = request.today;
            // The date is read through StartOf with the default 00:00 time, then shifted like the
            // start.
            data.nowUtMinute = LocalToUtMinute(MinutesOf(StartOf(probe, options)), natal.timeShift);
        }
    }
    WriteGraph(TransitGraph(natal, std::move(data), options), options, request.output);
}

void RunPrevisionsGraph(SecondGraphRequest& request, CliSession& session) {
    ResolveOutput(request.output);
    const Options& options = session.options();
    const ChartRecord natal = ChartFromInputs(request.input, options).record;
    // The moving chart is the natal chart with its moment replaced by the first step.
    ChartRecord moving = natal;
    moving.birthTime = StartOf(request, options);
    const double step = request.step.empty() ? 7.0 : ReadNumberOption("--step", request.step);
    const int steps =
        request.steps.empty() ? 12 : ReadIntegerOption("--steps", request.steps, 2, 99);
    const auto previsions =
        ComputePrevisions(natal, moving, step, steps, AspectSettingsOf(options));
    // An empty result from ComputePrevisions is reported as a bad --step.
    if (!previsions) {
        throw UsageError("--step: expected days.hours (hours up to 23): '" + request.step + "'");
    }
    PrevisionsGraphData data = PrevisionsGraphOf(*previsions);
    data.title = TitleOf(natal);
    data.dateOrder = DateOrderOf(options);
    WriteGraph(PrevisionsGraph(natal, std::move(data), options), options, request.output);
}

// The parser keeps pointers into the request's input and output. The caller's callback keeps the
// shared request alive.
CLI::App* AddCommand(CLI::App& app, const char* name, const char* description,
                     std::shared_ptr<SecondGraphRequest> request) {
    CLI::App* command = app.add_subcommand(name, description);
    AddChartInputOptions(*command, request->input);
    AddOutputOptions(*command, request->output);
    return command;
}

}  // namespace

// Each command gets its own request, so no two commands share option storage. Only the two-chart
// commands get the second-chart options, and the previsions graph has no --points, --orb or
// --today.
void AddSecondChartGraphCommands(CLI::App& app, CliSession& session) {
    {
        auto request = std::make_shared<SecondGraphRequest>();
        CLI::App* command = AddCommand(app, "biwheel",
                                       "Two charts: the first chart's wheel inside, the second "
                                       "chart's points around it, the cross aspects as chords",
                                       request);
        AddSecondChartOptions(*command, request->second);
        command->callback([request, &session] { RunBiWheel(*request, session, false); });
    }
    {
        auto request = std::make_shared<SecondGraphRequest>();
        CLI::App* command =
            AddCommand(app, "sidebyside", "The wheels of two charts side by side", request);
        AddSecondChartOptions(*command, request->second);
        command->callback([request, &session] { RunBiWheel(*request, session, true); });
    }
    {
        auto request = std::make_shared<SecondGraphRequest>();
        CLI::App* command = AddCommand(
            app, "transitgraph",
            "Transits line graph: each transit over twenty steps from --from, rising to its "
            "exact moment",
            request);
        command->add_option("--from", request->from, "Start date, YYYY-MM-DD (local)");
        command->add_option("--from-time", request->fromTime, "Start time, HH:MM")
            ->capture_default_str();
        command->add_option("--step", request->step, "Step in days (default 7)");
        command->add_option("--points", request->points, "Transiting points, PointIds 1..12")
            ->capture_default_str();
        command->add_option("--orb", request->orb, "Orb in degrees (default 1)");
        command->add_option("--today", request->today,
                            "Date of today's line, YYYY-MM-DD, or none (default: the clock)");
        command->callback([request, &session] { RunTransitGraph(*request, session); });
    }
    {
        auto request = std::make_shared<SecondGraphRequest>();
        CLI::App* command =
            AddCommand(app, "previsionsgraph",
                       "Previsions graph: positive, negative and global totals per step", request);
        command->add_option("--from", request->from, "Date of the first step, YYYY-MM-DD");
        command->add_option("--from-time", request->fromTime, "Time of the first step, HH:MM")
            ->capture_default_str();
        command->add_option("--step", request->step, "Step in days.hours (default 7.00)");
        command->add_option("--steps", request->steps, "Number of steps, 2..99 (default 12)");
        command->callback([request, &session] { RunPrevisionsGraph(*request, session); });
    }
}

}  // namespace velmora
