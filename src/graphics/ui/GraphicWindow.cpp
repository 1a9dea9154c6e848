/*
 * Holds one graph and renders its display list to the screen, the clipboard, picture files and the
 * printer. Each of these goes through Picture(), which pairs the items with the colours the
 * options hold at that moment. Subclasses decide the device mapping and whether the square is
 * kept; the host supplies options, the export file dialog and the printer. Command runs an id only
 * when StateOf reports it enabled.
 */
#include "graphics/ui/GraphicWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>

#include "engine/text/FixedText.h"
#include "graphics/ui/GraphicWindowHost.h"
#include "platform/AnsiText.h"
#include "platform/PrintGraph.h"
#include "settings/Options.h"
#include "textwin/ExportName.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/HelpRequest.h"

namespace velmora {

namespace {

// Picture files carry the graph square at the size of the clipboard picture: 1000 device
// units, one per ten graph units. A PDF page of 1000 points would be 35 cm wide, so PDF
// files get a square of 500 points.
constexpr int kPictureSide = 1000;
constexpr int kPdfSide = 500;

}  // namespace

void GraphicWindow::ReplaceGraph(std::unique_ptr<ChartGraph> graph) {
    // The previous graph is destroyed here, so references from graph() taken earlier must not
    // outlive this call.
    graph_ = std::move(graph);
    update();
}

GraphicWindow::GraphicWindow(GraphicWindowHost& host, std::unique_ptr<ChartGraph> graph,
                             int helpContext, const QString& title, QWidget* parent)
    : QWidget(parent), host_(host), graph_(std::move(graph)), helpContext_(helpContext) {
    setObjectName(QStringLiteral("GraphicWindow"));
    setWindowTitle(title);
    // Closing the window deletes it, graph included.
    setAttribute(Qt::WA_DeleteOnClose);
    // Every paint covers the whole client area with the background colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

GraphicWindow::~GraphicWindow() = default;

QSize GraphicWindow::sizeHint() const { return {420, 420}; }

void GraphicWindow::ApplyOptions() {
    graph_->Rebuild(host_.options());
    update();
}

GraphPicture GraphicWindow::Picture() const {
    const Options& options = host_.options();
    GraphPicture picture;
    // The picture points at the graph's items rather than copying them, so it is only good while
    // this graph lives.
    picture.items = &graph_->Items();
    // Slot 0 of the graph colours is the background, slot 1 the text.
    picture.background = options.graphColors[0];
    picture.textColor = options.graphColors[1];
    picture.fit = Proportional() ? GraphFit::kSquare : GraphFit::kStretched;
    return picture;
}

void GraphicWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The mapping is worked out from the current size at every paint, so a resize needs nothing
    // more.
    PaintGraph(painter, Picture(), size(), Mapping());
}

void GraphicWindow::CopyToClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) return;
    clipboard->setMimeData(GraphClipboardData(Picture()));
}

QString GraphicWindow::ProposedExportPath() const {
    const std::string title = ToAnsi(windowTitle());
    const std::string proposed =
        ProposedExportName(title, "", FieldText(host_.options().documentDir), "svg");
    return FromAnsi(proposed);
}

bool GraphicWindow::WritePicture(const QString& path, QString* error) const {
    // Lower-casing the suffix lets "A.PNG" match png; a path without a suffix falls through to the
    // error.
    const QString extension = QFileInfo(path).suffix().toLower();
    const QSize side(kPictureSide, kPictureSide);
    if (extension == QLatin1String("svg")) return SaveGraphSvg(Picture(), side, path, error);
    if (extension == QLatin1String("png")) return SaveGraphPng(Picture(), side, path, error);
    if (extension == QLatin1String("pdf"))
        return SaveGraphPdf(Picture(), QSize(kPdfSide, kPdfSide), path, error);
    // The reason is written only when the caller passed somewhere to put it.
    if (error) *error = QStringLiteral("Pictures are written as .svg, .png or .pdf files.");
    return false;
}

void GraphicWindow::ExportPicture() {
    const std::optional<QString> chosen = host_.ChooseGraphicExportFile(ProposedExportPath(), this);
    // A cancelled dialog or an empty name ends the export silently.
    if (!chosen || chosen->isEmpty()) return;
    QString error;
    if (WritePicture(*chosen, &error)) return;
    // The message puts the chosen path on one line and the writer's reason under it.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Export to picture file"),
                    QStringLiteral("%1\n%2").arg(*chosen, error), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ExportFailed"));
    box.exec();
}

void GraphicWindow::Print() {
    Printer* printer = host_.printer();
    if (printer == nullptr) return;
    // The top-level window, not this child, is handed to the print code.
    PrintGraph(*printer, ToAnsi(windowTitle()), graph(), Proportional(), host_.options(), window());
}

CommandState GraphicWindow::StateOf(int id) const {
    switch (GroupOf(id)) {
        case CommandGroup::Chart:
            // A graph is no chart window: its chart's commands are grayed while it is active.
            return CommandState::Grayed;
        case CommandGroup::Window:
            if (id == cmd::kExportFile) {
                // The clock overrides CanExportToFile to false, so its export command is grayed.
                return CanExportToFile() ? CommandState::Enabled : CommandState::Grayed;
            }
            // A picture has no text to search.
            if (id == cmd::kSearch || id == cmd::kNext) return CommandState::NotHandled;
            return CommandState::Enabled;
        default:
            return CommandState::NotHandled;
    }
}

void GraphicWindow::Command(int id) {
    // The guard keeps grayed or foreign ids from running even when the command arrives directly,
    // for example export on the clock.
    if (StateOf(id) != CommandState::Enabled) return;
    switch (id) {
        case cmd::kCopy:
        case cmd::kExportClipboard:
            CopyToClipboard();
            return;
        case cmd::kExportFile:
            ExportPicture();
            return;
        case cmd::kHelp:
            RequestHelp(helpContext_);
            return;
        case cmd::kPrintWindow:
            Print();
            return;
        // Other enabled window commands are accepted and ignored here.
        default:
            return;
    }
}

}  // namespace velmora
