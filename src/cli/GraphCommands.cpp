#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "cli/ChartInput.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/DisplayListText.h"
#include "cli/Output.h"
#include "cli/UsageError.h"
#include "graphics/ClockGraph.h"
#include "graphics/LineGraph.h"
#include "platform/GraphRenderer.h"

namespace velmora {

namespace {

enum class GraphKind { kWheel, kClock, kLineGraph };

// Pictures larger than this on a side are refused rather than allocated.
constexpr int kLargestSide = 8000;

struct GraphRequest {
    GraphKind kind{GraphKind::kWheel};
    ChartInput input;
    std::string output;  // -o FILE
    std::string size{"800x800"};
    std::string step;  // the graph dialog's step; its default when empty
    bool displayList{false};
};

QSize ReadSize(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) throw UsageError("--size: expected WxH: '" + text + "'");
    const int width = ReadIntegerOption("--size", text.substr(0, x), 1, kLargestSide);
    const int height = ReadIntegerOption("--size", text.substr(x + 1), 1, kLargestSide);
    return QSize(width, height);
}

// The step as the graph dialogs read it, in minutes: hours.minutes for the clock, days for
// the line graph; their defaults when not given.
int32_t StepMinutes(const GraphRequest& request) {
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
    return 0;
}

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

void Render(const ChartGraph& graph, const Options& options, QSize size,
            const std::filesystem::path& path) {
    // The program draws without a screen; fonts need a GUI application all the same.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Failures reach the user as the one line of the program; Qt's own notes about its
    // environment would only add noise to standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "velmora-cli: %s\n", message.toLocal8Bit().constData());
        }
    });
    static int argc = 1;
    static char name[] = "velmora-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    const GraphPicture picture = PictureOf(graph, options);
    const QString file = QString::fromStdString(path.string());
    const std::string extension = path.extension().string();
    QString error;
    bool saved = false;
    if (extension == ".svg") {
        saved = SaveGraphSvg(picture, size, file, &error);
    } else if (extension == ".png") {
        saved = SaveGraphPng(picture, size, file, &error);
    } else {
        saved = SaveGraphPdf(picture, size, file, &error);
    }
    if (!saved) throw std::runtime_error(path.string() + ": " + error.toStdString());
}

void RunGraph(const GraphRequest& request, CliSession& session) {
    if (request.output.empty() == !request.displayList) {
        throw UsageError("give either -o FILE or --display-list");
    }
    std::filesystem::path path;
    QSize size;
    if (!request.displayList) {
        size = ReadSize(request.size);
        path = request.output;
        const std::string extension = path.extension().string();
        if (extension != ".svg" && extension != ".png" && extension != ".pdf") {
            throw UsageError("-o: the file must end in .svg, .png or .pdf: '" + request.output +
                             "'");
        }
        // The program works inside its workspace; the file is named from where it was started.
        path = std::filesystem::absolute(path);
    }
    const int32_t stepMinutes = StepMinutes(request);
    const Options options = OptionsForInput(request.input, session.options());
    const ChartRecord record = ChartFromInputs(request.input, options).record;
    const std::unique_ptr<ChartGraph> graph =
        BuildGraph(request.kind, stepMinutes, record, options);
    if (request.displayList) {
        for (const std::string& line : DisplayListLines(graph->Items())) PrintLine(line);
        return;
    }
    Render(*graph, options, size, path);
}

void AddGraph(CLI::App& app, CliSession& session, GraphKind kind, const char* name,
              const char* description, const char* stepHelp) {
    auto request = std::make_shared<GraphRequest>();
    request->kind = kind;
    CLI::App* command = app.add_subcommand(name, description);
    AddChartInputOptions(*command, request->input);
    command->add_option("-o,--output", request->output,
                        "Picture file; .svg, .png or .pdf chooses the format");
    command->add_option("--size", request->size, "Picture size WxH (pixels; points for PDF)")
        ->capture_default_str();
    if (stepHelp) command->add_option("--step", request->step, stepHelp);
    command->add_flag("--display-list", request->displayList,
                      "Print the graph's drawing items, one per line, instead of rendering");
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
