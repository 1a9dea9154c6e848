/*
 * Shows a TextWindowModel in a Qt scroll area. Each paint lays out the model for the viewport
 * width and draws display lines counted from the top line. The vertical scroll bar and the model's
 * top line follow each other both ways. Commands scroll, copy, search or request help. A font
 * change invalidates the layout so the next paint rewraps. Printing hands the model's unwrapped
 * lines to a TextPrintout.
 */
#include "textwin/ui/TextWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>

#include "platform/AnsiText.h"
#include "platform/Printer.h"
#include "textwin/TextPrintout.h"
#include "textwin/ui/QtTextMeasurer.h"
#include "textwin/ui/SearchDialog.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/HelpRequest.h"

namespace velmora {

TextWindow::TextWindow(QWidget* parent) : QAbstractScrollArea(parent), font_(font()) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No horizontal scrolling: lines wrap at the client width or the minimum wrap width, and text
    // past the edge is clipped.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TextWindow::SetTextFont(const QFont& font, const QColor& color) {
    font_ = font;
    color_ = color;
    // Widths change with the font while the line count stays, so the layout must be invalidated
    // explicitly.
    model_.InvalidateLayout();
    viewport()->update();
}

int TextWindow::LinesPerPage() const {
    const int height = std::max(1, QFontMetrics(font_, viewport()).height());
    // At least one line per page, even when the viewport is shorter than a line.
    return std::max(1, viewport()->height() / height);
}

QSize TextWindow::ContentSize(int lines) const {
    const QFontMetrics metrics(font_, viewport());
    const QtTextMeasurer measurer(metrics);
    const TabStops tabs = TextWindowModel::TabsFor(measurer);
    // A client width of 0 always gives the minimum wrap width of 75 average characters.
    int width = TextWindowModel::WrapWidthFor(measurer, 0);
    for (const std::optional<std::string>& line : model_.lines()) {
        if (line) width = std::max(width, TabbedTextWidth(measurer, *line, tabs));
    }
    // A little room after the longest line, so its last character is not on the edge.
    return {width + measurer.AverageCharWidth(), lines * metrics.height()};
}

void TextWindow::UpdateLayout() {
    const QtTextMeasurer measurer(QFontMetrics(font_, viewport()));
    model_.Layout(measurer, viewport()->width());
    SyncScrollBar();
}

void TextWindow::SyncScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    // Signals are blocked so setting the value here does not come back as a scroll through
    // scrollContentsBy.
    const QSignalBlocker block(bar);
    bar->setRange(0, model_.MaxTopLine());
    bar->setPageStep(LinesPerPage());
    bar->setSingleStep(1);
    bar->setValue(model_.topLine());
}

void TextWindow::paintEvent(QPaintEvent* /*event*/) {
    // Layout on every paint rewraps only when width or line count changed.
    UpdateLayout();
    QPainter painter(viewport());
    painter.setFont(font_);
    painter.setPen(color_);
    const QFontMetrics metrics(font_, viewport());
    const QtTextMeasurer measurer(metrics);
    const TabStops tabs = TextWindowModel::TabsFor(measurer);
    const int lineHeight = metrics.height();
    const PaintRange range = model_.VisibleRange(LinesPerPage());
    const auto& lines = model_.displayLines();
    for (int i = range.first; i < range.end; ++i) {
        if (!lines[i]) continue;
        // Baseline of the line relative to the top line; lines painted above the top get negative
        // y.
        const int y = (i - model_.topLine()) * lineHeight + metrics.ascent();
        // Runs start at the tab origin 0, the left edge of the viewport.
        for (const TabbedRun& run : TabbedRuns(measurer, *lines[i], tabs)) {
            if (run.text.empty()) continue;
            painter.drawText(run.x, y, FromAnsi(run.text));
        }
    }
}

void TextWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The page step depends on the viewport height; the wrap width is rechecked at the next paint.
    SyncScrollBar();
}

void TextWindow::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // The bar's value becomes the top line, clamped by the model.
    model_.ScrollTo(verticalScrollBar()->value());
    viewport()->update();
}

void TextWindow::CopyText() {
    QClipboard* clipboard = QApplication::clipboard();
    // Without a clipboard nothing is copied.
    if (clipboard == nullptr) return;
    clipboard->setText(FromAnsi(model_.Text()));
}

void TextWindow::Search() {
    SearchDialog dialog(FromAnsi(model_.searchText()), this);
    // A cancelled dialog keeps the old search text.
    if (dialog.exec() != QDialog::Accepted) return;
    model_.SetSearchText(ToAnsi(dialog.searchText()));
    FindNext();
}

void TextWindow::FindNext() {
    // Layout first, so the line maps used by the search match the current lines.
    UpdateLayout();
    if (model_.FindNext()) {
        SyncScrollBar();
        viewport()->update();
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Search"), QStringLiteral("Text not found"),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("TextNotFound"));
    // A failed search leaves the scroll position as it was.
    box.exec();
}

void TextWindow::PrintText(const LogFont& font, const MarginRect& margins, Printer& printer) {
    // The printout refers to the model's lines and lives only for the print call.
    TextPrintout printout(ToAnsi(windowTitle()), model_.lines(), font, margins);
    printer.Print(printout, this);
}

CommandState TextWindow::StateOf(int id) const {
    switch (GroupOf(id)) {
        case CommandGroup::Scroll:
            // Scroll commands are always enabled.
            return CommandState::Enabled;
        case CommandGroup::Window:
            // A window without a help context leaves Help to the main window (the index).
            if (id == cmd::kHelp) {
                // Help is enabled only with a nonzero help context.
                return helpContext_ != 0 ? CommandState::Enabled : CommandState::NotHandled;
            }
            // Exporting the text to a file and printing it are the owning window's business.
            if (id == cmd::kExportFile || id == cmd::kPrintWindow) return CommandState::NotHandled;
            return CommandState::Enabled;
        default:
            return CommandState::NotHandled;
    }
}

void TextWindow::Command(int id) {
    // Scroll commands need current display lines for their clamping.
    if (GroupOf(id) == CommandGroup::Scroll) UpdateLayout();
    const int page = LinesPerPage();
    switch (id) {
        case cmd::kLineUp:
            model_.Scroll(ScrollCommand::LineUp, page);
            break;
        case cmd::kLineDown:
            model_.Scroll(ScrollCommand::LineDown, page);
            break;
        case cmd::kPageUp:
            model_.Scroll(ScrollCommand::PageUp, page);
            break;
        case cmd::kPageDown:
            model_.Scroll(ScrollCommand::PageDown, page);
            break;
        case cmd::kTop:
            model_.Scroll(ScrollCommand::Top, page);
            break;
        case cmd::kEnd:
            model_.Scroll(ScrollCommand::End, page);
            break;
        case cmd::kCopy:
        case cmd::kExportClipboard:
            CopyText();
            // Commands that return here skip the scroll bar sync and repaint below.
            return;
        case cmd::kSearch:
            Search();
            return;
        case cmd::kNext:
            FindNext();
            return;
        case cmd::kHelp:
            RequestHelp(helpContext_);
            return;
        default:
            return;
    }
    // After a scroll, the bar follows the new top line and the viewport repaints.
    SyncScrollBar();
    viewport()->update();
}

}  // namespace velmora
