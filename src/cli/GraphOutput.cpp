/*
 * Checks and carries out a graph command's output request. CheckGraphOutput refuses bad requests
 * before any chart work. WriteGraph either prints the display list lines or starts an offscreen Qt
 * GUI application and saves the picture as SVG, PNG or PDF, chosen by the file extension.
 */
#include "cli/GraphOutput.h"

#include <QGuiApplication>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "cli/ChartInput.h"
#include "cli/DisplayListText.h"
#include "cli/Output.h"
#include "cli/UsageError.h"
#include "graphics/ChartGraph.h"
#include "platform/GraphRenderer.h"

namespace velmora {

namespace {

constexpr int kLargestSide = 8000;  // pictures larger than this on a side are refused

// Splits at the first x or X, so "800x600" gives 800 by 600. Each side must be an integer from 1
// to 8000, and text without an x is refused.
QSize SizeOf(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) throw UsageError("--size: expected WxH: '" + text + "'");
    return QSize(ReadIntegerOption("--size", text.substr(0, x), 1, kLargestSide),
                 ReadIntegerOption("--size", text.substr(x + 1), 1, kLargestSide));
}

}  // namespace

void CheckGraphOutput(const GraphOutput& output) {
    // The two sides are equal only when both outputs or neither are given. For example, no -o and
    // no flag gives true == true, and both give false == false.
    if (output.file.empty() == !output.displayList) {
        throw UsageError("give either -o FILE or --display-list");
    }
    if (output.displayList) return;
    // The result is thrown away; this call only rejects a bad size early.
    SizeOf(output.size);
    const std::string extension = std::filesystem::path(output.file).extension().string();
    // The extension is compared exactly, so ".SVG" is refused.
    if (extension != ".svg" && extension != ".png" && extension != ".pdf") {
        throw UsageError("-o: the file must end in .svg, .png or .pdf: '" + output.file + "'");
    }
}

void WriteGraph(const ChartGraph& graph, const Options& options, const GraphOutput& output) {
    if (output.displayList) {
        for (const std::string& line : DisplayListLines(graph.Items())) PrintLine(line);
        return;
    }
    const QSize size = SizeOf(output.size);
    // The program works inside its workspace; the file is named from where it was started,
    // which the caller resolved before changing folders.
    const std::filesystem::path path = output.file;
    // Chooses headless rendering so that no display is needed, unless the user has already named a
    // Qt platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application is created so that its start-up messages pass through it.
    // Only critical and fatal messages reach stderr.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "velmora-cli: %s\n", message.toLocal8Bit().constData());
        }
    });
    // Static because QGuiApplication keeps references to argc and argv, which must outlive it.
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
    // The message joins the path and the saver's error text.
    if (!saved) throw std::runtime_error(path.string() + ": " + error.toStdString());
}

}  // namespace velmora
