#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <string_view>

#include "settings/Options.h"
#include "textwin/PageMargins.h"
#include "textwin/TextWindowModel.h"
#include "ui/CommandTarget.h"

namespace velmora {

class Printer;

// A child window that shows text lines: wraps them to its width (never narrower than 75
// average characters), expands tabs to stops every 13 average characters, scrolls by lines,
// searches, and copies its text to the clipboard.
class TextWindow : public QAbstractScrollArea, public CommandTarget {
    Q_OBJECT

public:
    explicit TextWindow(QWidget* parent = nullptr);

    void AppendLine(std::string_view text) { model_.AppendLine(text); }
    TextWindowModel& model() { return model_; }
    const TextWindowModel& model() const { return model_; }

    void SetTextFont(const QFont& font, const QColor& color);
    int helpContext() const { return helpContext_; }
    void SetHelpContext(int context) { helpContext_ = context; }

    // Copies the lines, each ended by CR LF, to the clipboard.
    void CopyText();
    // The search dialog; on OK, FindNext.
    void Search();
    // Searches on from the top line; "Text not found" when nothing further holds the text.
    void FindNext();
    // Lines of the current font that fit in the window.
    int LinesPerPage() const;
    // The viewport size that shows the longest line whole (tabs expanded, at least the 75
    // characters the text wraps to) and `lines` lines, in the window's font.
    QSize ContentSize(int lines) const;
    // Rebuilds the display lines when the width or the line count changed.
    void UpdateLayout();
    // Prints the lines as the window holds them, in the font (the screen font's logical font)
    // with the margins in hundredths of an inch, without header or footer.
    void PrintText(const LogFont& font, const MarginRect& margins, Printer& printer);

    CommandState StateOf(int id) const override;
    void Command(int id) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SyncScrollBar();

    TextWindowModel model_;
    int helpContext_{0};
    QFont font_;
    QColor color_{Qt::black};
};

}  // namespace velmora
