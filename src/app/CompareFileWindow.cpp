/*
 * Shows one line per text line in a fixed-width font, with each tab widened to two spaces, and
 * turns an activated row back into a chart file position. Row 0 is the heading, so row r opens
 * positions_[r-1]; for example, row 3 hands positions_[2] to open_. The window handles no menu
 * commands itself.
 */
#include "app/CompareFileWindow.h"

#include <QFontDatabase>

#include "platform/AnsiText.h"

namespace velmora {

CompareFileWindow::CompareFileWindow(const QString& title, const std::vector<std::string>& lines,
                                     std::vector<int> positions,
                                     std::function<void(int position)> open, QWidget* parent)
    : QListWidget(parent), positions_(std::move(positions)), open_(std::move(open)) {
    setObjectName(QStringLiteral("CompareFileWindow"));
    setWindowTitle(title);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const std::string& line : lines) {
        QString text = FromAnsi(line);
        text.replace(QLatin1Char('\t'), QStringLiteral("  "));
        addItem(text);
    }
    // itemActivated comes from a double-click and from Enter.
    connect(this, &QListWidget::itemActivated, this, &CompareFileWindow::Activate);
}

void CompareFileWindow::Activate(QListWidgetItem* item) {
    // The first line is the heading.
    const int match = row(item) - 1;
    // Row 0 gives -1 and is ignored. A row beyond positions_, or an empty callback, also does
    // nothing.
    if (match < 0 || match >= static_cast<int>(positions_.size()) || !open_) return;
    open_(positions_[static_cast<std::size_t>(match)]);
}

// Every id is NotHandled here, so MainWindow::Dispatch passes each command on to the frame's
// HandleHere.
CommandState CompareFileWindow::StateOf(int /*id*/) const { return CommandState::NotHandled; }

void CompareFileWindow::Command(int /*id*/) {}

}  // namespace velmora
