/*
 * Implements a text window that keeps its own copy of one chart record, fills its text model with
 * a header and the section of its kind through the host's section builder, and routes menu
 * commands to saving, modifying, exporting, printing and opening further text or graphic windows.
 * The `saved_` flag links these paths: Modify and a changed zodiac or house system in ApplyOptions
 * clear it, a completed save sets it, and closeEvent asks before closing only while it is false.
 * `stored_` remembers where the chart sits in the chart file, so SaveChartInFile can tell an
 * unchanged chart, a changed one and a new one apart. SetReport has to come before SetUp, because
 * BuildView reads `report_` each time the text is built.
 */
#include "app/ChartTextWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "app/ChartWindowHost.h"
#include "app/SecondChartCommands.h"
#include "app/SecondChartWindows.h"
#include "charts/ChartFile.h"
#include "charts/ChartNaming.h"
#include "charts/ChartRecordCodec.h"
#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"
#include "engine/text/TextUtil.h"
#include "engine/text/ui/FileErrorBox.h"
#include "graphics/GraphPrintout.h"
#include "graphics/ui/GraphCommands.h"
#include "graphics/ui/GraphicWindowHost.h"
#include "graphics/ui/SecondGraphCommands.h"
#include "graphics/ui/WheelWindow.h"
#include "platform/AnsiText.h"
#include "platform/Printer.h"
#include "reports/PrintReport.h"
#include "reports/ReportPrintout.h"
#include "secondchart/Previsions.h"
#include "settings/Options.h"
#include "textwin/ChartSections.h"
#include "textwin/ExportName.h"
#include "textwin/PrintoutSequence.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/TextFont.h"

namespace velmora {

namespace {

constexpr int kExportWritePlace = 721;  // place number of a failed text export

// The user cancelled the replace-or-add question: nothing is saved, no message follows.
struct SaveCancelled {};

// The frame that shows the graphic windows; the program's host is one.
GraphicWindowHost* GraphicsOf(ChartWindowHost& host) {
    // Null when the host is not also a GraphicWindowHost; every graphic command below checks for
    // that and then does nothing.
    return dynamic_cast<GraphicWindowHost*>(&host);
}

}  // namespace

ChartTextWindow::ChartTextWindow(ChartWindowKind kind, const ChartRecord& record,
                                 ChartWindowHost& host, QWidget* parent)
    : TextWindow(parent), kind_(kind), record_(record), host_(host) {
    // The copy carries the window's kind, so a chart saved from this window records it and
    // KindToOpen can read it back when the chart is loaded.
    record_.windowKind = static_cast<uint8_t>(kind);
    SetHelpContext(HelpContextOf(kind));
    // Once a close is accepted Qt deletes the window, so the answer closeEvent gives decides
    // whether this object survives.
    setAttribute(Qt::WA_DeleteOnClose);
    ApplyTextFont();
}

void ChartTextWindow::ApplyTextFont() {
    const Options& options = host_.options();
    SetTextFont(TextFontOf(options.textFont), TextColorOf(options.textColor));
}

void ChartTextWindow::SetUp() {
    // Naming comes first because the window title built next is made from the name fields.
    NameUnnamedChart(record_, host_.dateOrder());
    setWindowTitle(FromAnsi(TitleOf(kind_, record_)));
    host_.sections().Header(record_, host_.options(), model());
    BuildView();
}

void ChartTextWindow::BuildView() {
    // A report set through SetReport takes the place of the kind's section every time the text is
    // built, including after Rebuild and Recompute, so such a window never falls back to its own
    // section.
    if (!report_.empty()) {
        for (const std::string& line : report_) AppendLine(line);
        return;
    }
    ChartSections& sections = host_.sections();
    const Options& options = host_.options();
    switch (kind_) {
        case ChartWindowKind::Chart:
            sections.ChartListing(record_, options, model());
            break;
        case ChartWindowKind::Analysis:
            sections.Interpretation(record_, options, model());
            break;
        case ChartWindowKind::Aspects:
            sections.Aspects(record_, options, model());
            break;
        case ChartWindowKind::FictivePoints:
            sections.FictivePoints(record_, options, model());
            break;
    }
}

void ChartTextWindow::Repaint() {
    // Newly appended lines are laid out before the viewport is asked to repaint them.
    UpdateLayout();
    viewport()->update();
}

// SaveCancelled, FileError and ChartFileFull all end in false, and only the last two show a
// message. The already-saved branch of SaveChartInFile also returns normally, so it ends here with
// `saved_` set, as it already was.
bool ChartTextWindow::SaveChart() {
    try {
        SaveChartInFile(host_.chartFile());
    } catch (const SaveCancelled&) {
        return false;
    } catch (const FileError& error) {
        ShowFileError(error, this);
        return false;
    } catch (const ChartFileFull& full) {
        QMessageBox::warning(this, windowTitle(), FromAnsi(full.what()));
        return false;
    }
    saved_ = true;
    return true;
}

void ChartTextWindow::SaveChartInFile(ChartFile& file) {
    // A negative position means the remembered chart is not in this file, so the chart is appended
    // without any question.
    const int position = stored_.PositionIn(file);
    const QString fileName = FromAnsi(file.chartPath());
    if (position >= 0 && saved_) {
        QMessageBox box(QMessageBox::Information, windowTitle(),
                        QStringLiteral("This chart is already saved in the chart file."),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("AlreadySaved"));
        box.exec();
        return;
    }
    bool replace = false;
    // Replace is the default button. Escape or Cancel gives neither added button, which throws
    // SaveCancelled, so SaveChart returns false without a message.
    if (position >= 0) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        QStringLiteral("This chart is already in the chart file and has been "
                                       "changed since."),
                        QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("SaveReplace"));
        box.setInformativeText(
            QStringLiteral("Replace the saved chart, or add the changed chart as a new one?"));
        QPushButton* replaceButton =
            box.addButton(QStringLiteral("&Replace"), QMessageBox::AcceptRole);
        replaceButton->setObjectName(QStringLiteral("Replace"));
        QPushButton* addButton = box.addButton(QStringLiteral("&Add new"), QMessageBox::ActionRole);
        addButton->setObjectName(QStringLiteral("AddNew"));
        box.setDefaultButton(replaceButton);
        box.exec();
        if (box.clickedButton() != replaceButton && box.clickedButton() != addButton)
            throw SaveCancelled();
        replace = box.clickedButton() == replaceButton;
    }
    // A replace keeps the remembered record number; an append takes the last record, e.g. a file
    // that now holds 12 charts gives number 11.
    int32_t number = stored_.recordNumber();
    if (replace) {
        file.ReplaceChart(position, record_);
    } else {
        file.AppendChart(record_);
        number = file.RecordCount() - 1;
    }
    // Remembering the copy just written lets the next save find it and pick between the two
    // questions above.
    stored_.Remember(file, number, record_);
    host_.ShowStatus(QStringLiteral("Chart saved in %1").arg(fileName));
}

void ChartTextWindow::RememberStored(const ChartFile& file, int32_t recordNumber,
                                     const ChartRecord& stored) {
    stored_.Remember(file, recordNumber, stored);
}

void ChartTextWindow::ApplyOptions(const Options& before) {
    const Options& options = host_.options();
    // Only a zodiac or house system change triggers a new computation; font, colour and other
    // changes just rebuild the text.
    if (options.zodiac != before.zodiac || options.houseSystem != before.houseSystem) {
        ChartRecord copy = record_;
        copy.sidereal = options.zodiac;
        copy.houseSystem = options.houseSystem;
        host_.ComputeChart(copy);
        // Only a chart that really changed needs saving again.
        if (EncodeChartRecord(copy) != EncodeChartRecord(record_)) {
            record_ = copy;
            saved_ = false;
        }
    }
    ApplyTextFont();
    Rebuild();
}

void ChartTextWindow::Rebuild() {
    model().ClearLines();
    host_.sections().Header(record_, host_.options(), model());
    BuildView();
    Repaint();
}

void ChartTextWindow::Modify() {
    ChartRecord copy = record_;
    if (host_.EditChart(copy, this)) {
        const Options& options = host_.options();
        // The edited chart is computed with the zodiac and house system of the current options
        // rather than those stored in the record.
        copy.sidereal = options.zodiac;
        copy.houseSystem = options.houseSystem;
        host_.ComputeChart(copy);
        record_ = copy;
    }
    Rebuild();
    saved_ = false;
}

void ChartTextWindow::Recompute() {
    // Unlike Modify and ApplyOptions, this keeps the record's own sidereal and houseSystem fields
    // and leaves `saved_` untouched.
    host_.ComputeChart(record_);
    model().ClearLines();
    host_.sections().Header(record_, host_.options(), model());
    BuildView();
    Repaint();
}

void ChartTextWindow::ExportText() {
    Options& options = host_.options();
    const std::string extension = FieldText(options.documentExt);
    const std::string proposed =
        ProposedExportName(FieldText(record_.name), FieldText(record_.firstName),
                           FieldText(options.documentDir), extension);
    const std::optional<QString> chosen =
        host_.ChooseExportFile(FromAnsi(proposed), FromAnsi(extension), this);
    // An empty path is treated like a cancel.
    if (!chosen || chosen->isEmpty()) return;

    const QFileInfo info(*chosen);
    std::string directory = ToAnsi(info.absolutePath());
    // The chosen directory and suffix become the new defaults only when shorter than the option
    // field's size, e.g. a field of size 80 takes a 79-character directory but not an 80-character
    // one; an empty suffix keeps the old extension.
    if (directory.size() < options.documentDir.size()) SetFieldText(options.documentDir, directory);
    const std::string suffix = ToAnsi(info.suffix());
    if (!suffix.empty() && suffix.size() < options.documentExt.size())
        SetFieldText(options.documentExt, suffix);

    try {
        // The whole model text is written, the header and every section appended so far.
        WriteFileAtomically(chosen->toStdString(), model().Text(), kExportWritePlace);
    } catch (const FileError& error) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Export to text file"),
                        QStringLiteral("%1\n%2").arg(*chosen, FromAnsi(ErrorText(error.code()))),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("ExportFailed"));
        box.exec();
    }
}

CommandState ChartTextWindow::StateOf(int id) const {
    // Graph-group commands are always enabled here; Command later checks whether a graphic host
    // exists and quietly does nothing without one.
    switch (GroupOf(id)) {
        case CommandGroup::Chart:
            return ChartCommandState(id);
        case CommandGroup::Graph:
            return CommandState::Enabled;
        case CommandGroup::Window:
            // Exporting and printing the text are the chart window's own.
            if (id == cmd::kExportFile || id == cmd::kPrintWindow) return CommandState::Enabled;
            return TextWindow::StateOf(id);
        default:
            return TextWindow::StateOf(id);
    }
}

CommandState ChartTextWindow::ChartCommandState(int id) const {
    const CommandEntry* entry = FindCommand(id);
    // A command missing from the table or marked unavailable is grayed before the window kind is
    // looked at.
    if (entry == nullptr || !entry->available) return CommandState::Grayed;
    // Only a window of the chart kind works on its chart; the analysis, aspects and fictive
    // points windows leave it to theirs.
    if (kind_ != ChartWindowKind::Chart) return CommandState::Grayed;
    // The two wheels side by side need the first chart, which only a window on a second chart
    // has.
    if (id == cmd::kSideBySide && !firstChart_) return CommandState::Grayed;
    return CommandState::Enabled;
}

void ChartTextWindow::Command(int id) {
    // Checking the state again makes a grayed command do nothing even when it arrives by
    // accelerator or a direct call, so a chart command sent to an analysis window is ignored.
    if (StateOf(id) == CommandState::Grayed) return;
    switch (id) {
        case cmd::kSave:
            SaveChart();
            return;
        case cmd::kModify:
            Modify();
            return;
        case cmd::kExportFile:
            ExportText();
            return;
        case cmd::kPrintWindow:
            // Without a printer from the host this prints nothing.
            if (Printer* printer = host_.printer())
                PrintText(host_.options().textFont, PageMargins(host_.options()), *printer);
            return;
        case cmd::kPrintChartAndAspects:
        case cmd::kPrintAnalysis:
        case cmd::kPrintAll:
            PrintReports(id);
            return;
        case cmd::kShowChart:
            // The Show commands append their section below the current text instead of rebuilding
            // it, so repeating one shows that section again.
            host_.sections().ChartListing(record_, host_.options(), model());
            Repaint();
            return;
        case cmd::kShowAspects:
            host_.sections().Aspects(record_, host_.options(), model());
            Repaint();
            return;
        case cmd::kShowAnalysis:
            host_.sections().Interpretation(record_, host_.options(), model());
            Repaint();
            return;
        case cmd::kShowFictive:
            host_.sections().FictivePoints(record_, host_.options(), model());
            Repaint();
            return;
        case cmd::kNewChartWindow:
        case cmd::kNewAspectsWindow:
        case cmd::kNewAnalysisWindow:
        case cmd::kNewFictiveWindow:
            // The new window starts out marked saved; it gets its own copy of the record, and this
            // window's `saved_` is not passed on.
            host_.OpenChartWindow(KindOfNewWindowCommand(id), record_, true);
            return;
        case cmd::kTransits:
        case cmd::kCompareToDay:
        case cmd::kPrevisions2:
        case cmd::kCompareTwoCharts:
        case cmd::kCompareToFile:
        case cmd::kSolarRevolution:
        case cmd::kProgression:
            // RunSecondChartCommand runs the dialog of the command and gives nothing when
            // cancelled. The chart file is handed over as a lambda, so it is fetched only if the
            // command calls it.
            if (const std::optional<SecondChartInput> input = RunSecondChartCommand(
                    id, record_, DateOrderOf(host_.options()),
                    [this]() -> ChartFile& { return host_.chartFile(); },
                    host_.secondChartServices(), this))
                ShowSecondChart(*input, record_, host_, this);
            return;
        case cmd::kMidPoints:
            ShowMidPoints(record_, host_);
            return;
        case cmd::kDaisyWheel:
            if (GraphicWindowHost* graphics = GraphicsOf(host_)) {
                // A window on a second chart shows the bi-wheel of its first chart and this one;
                // otherwise it shows the single wheel.
                if (firstChart_) {
                    OpenBiWheelWindow(*graphics, *firstChart_, record_);
                } else {
                    OpenWheelWindow(*graphics, record_);
                }
            }
            return;
        case cmd::kSideBySide:
            if (GraphicWindowHost* graphics = GraphicsOf(host_); graphics && firstChart_)
                OpenSideBySideWindow(*graphics, *firstChart_, record_);
            return;
        case cmd::kTransitsLineGraph:
            if (GraphicWindowHost* graphics = GraphicsOf(host_))
                RunTransitsLineGraphCommand(*graphics, record_, this);
            return;
        case cmd::kPrevisions:
            RunPrevisionsGraph();
            return;
        case cmd::kPrintGraphic:
            // The wheel is printed by a wheel window of its own, which stays open.
            if (GraphicWindowHost* graphics = GraphicsOf(host_)) {
                if (WheelWindow* wheel = OpenWheelWindow(*graphics, record_))
                    wheel->Command(cmd::kPrintWindow);
            }
            return;
        case cmd::kClock:
            if (GraphicWindowHost* graphics = GraphicsOf(host_))
                RunClockCommand(*graphics, record_, this);
            return;
        case cmd::kLineGraph:
            if (GraphicWindowHost* graphics = GraphicsOf(host_))
                RunLineGraphCommand(*graphics, record_, this);
            return;
        default:
            TextWindow::Command(id);
            return;
    }
}

// Uses the same second-chart dialog as kPrevisions2, but ends in a graph instead of a report
// window; any result other than PrevisionsInput is ignored.
void ChartTextWindow::RunPrevisionsGraph() {
    GraphicWindowHost* graphics = GraphicsOf(host_);
    if (graphics == nullptr) return;
    const std::optional<SecondChartInput> input = RunSecondChartCommand(
        cmd::kPrevisions2, record_, DateOrderOf(host_.options()),
        [this]() -> ChartFile& { return host_.chartFile(); }, host_.secondChartServices(), this);
    if (!input) return;
    const auto* previsions = std::get_if<PrevisionsInput>(&input->parameters);
    if (previsions == nullptr) return;
    const auto steps = ComputePrevisions(record_, previsions->second, previsions->step,
                                         previsions->steps, AspectSettingsOf(host_.options()));
    // An empty result means no moment was found, which is reported in a warning box and opens no
    // graph.
    if (!steps) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Previsions"),
                        QStringLiteral("No moment can be found for this chart."), QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("NoMoment"));
        box.exec();
        return;
    }
    OpenPrevisionsGraphWindow(*graphics, record_, *steps);
}

// kPrintChartAndAspects gives header, chart and aspects; kPrintAnalysis gives header and
// interpretation; kPrintAll gives all three and then the wheel.
void ChartTextWindow::PrintReports(int id) {
    const Options& options = host_.options();
    PrintReport report(record_, options, host_.countryNames());
    report.Header();
    if (id != cmd::kPrintAnalysis) {
        report.ChartListing();
        report.Aspects();
    }
    if (id != cmd::kPrintChartAndAspects) report.Interpretation();
    if (id == cmd::kPrintAll) {
        PrintReportAndWheel(report);
        return;
    }
    if (Printer* printer = host_.printer()) {
        // Reports print with the main window as their parent.
        PrinterService service(*printer, window());
        report.Print(&service);
    }
}

void ChartTextWindow::PrintReportAndWheel(const PrintReport& report) {
    // All ends with the wheel of the chart, shown in a wheel window of its own. The report and
    // the wheel go out as one document: printed to a file, a second print run would replace
    // the report with the wheel.
    GraphicWindowHost* graphics = GraphicsOf(host_);
    // The wheel window opens even when there is no printer, and it stays open afterwards.
    WheelWindow* wheel = graphics == nullptr ? nullptr : OpenWheelWindow(*graphics, record_);
    Printer* printer = host_.printer();
    if (printer == nullptr) return;
    const Options& options = host_.options();
    ReportPrintout reportPages(FieldText(record_.name), report.lines(), options);
    // Without a graphic host there is no wheel, so only the report pages print.
    if (wheel == nullptr) {
        printer->Print(reportPages, window());
        return;
    }
    GraphPrintout wheelPage(ToAnsi(wheel->windowTitle()), wheel->graph(), wheel->Proportional(),
                            PaperRatio(printer->Paper()), options);
    // The report pages and the wheel page go to the printer as one sequence in a single run.
    PrintoutSequence all({&reportPages, &wheelPage});
    printer->Print(all, window());
}

// A saved window closes at once. Otherwise Yes closes only when the save succeeds, No closes
// without saving, and Cancel or dismissing the box keeps the window open.
void ChartTextWindow::closeEvent(QCloseEvent* event) {
    if (saved_) {
        event->accept();
        return;
    }
    int answer = QMessageBox::Cancel;
    {
        // The box is gone before saving, which may ask a question of its own.
        QMessageBox box(QMessageBox::Question, windowTitle(), QStringLiteral("Save ?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("SaveQuery"));
        answer = box.exec();
    }
    switch (answer) {
        case QMessageBox::Yes:
            if (SaveChart())
                event->accept();
            else
                event->ignore();
            return;
        case QMessageBox::No:
            event->accept();
            return;
        default:
            event->ignore();
            return;
    }
}

}  // namespace velmora
