#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textwin/TextMeasurer.h"
#include "textwin/WrapPiece.h"

namespace velmora {

// Tab stops of the text windows, in average character widths of the window font.
constexpr int kTabCharacters = 13;
// A window narrower than this many average characters still wraps at this width; the
// excess is clipped.
constexpr int kMinimumWrapCharacters = 75;
// Characters of a line that the search looks at, and of the search text.
constexpr std::size_t kSearchLineLimit = 255;
constexpr std::size_t kSearchTextLimit = 80;

// The scroll commands of the text windows.
enum class ScrollCommand { LineUp, LineDown, PageUp, PageDown, Top, End };

// Lines painted around the visible ones: from 10 above the top line to 50 below the last.
struct PaintRange {
    int first{0};
    int end{0};  // one past the last display line to paint
};

// The content of a text window without the window: the lines as the report builders appended
// them, the display lines cut to the window width, the vertical scroll position in display
// lines, the search text, and the text for the clipboard and for export files.
class TextWindowModel {
public:
    // An empty text is stored as an entry without string.
    void AppendLine(std::string_view text);
    // Empties the text; the next Layout rewraps even when as many lines come back.
    void ClearLines();

    // Brings the display lines up to date for a client area `clientWidth` device units wide:
    // they are rebuilt when the wrap width or the number of lines changed since the last
    // time. Returns true when they were rebuilt.
    bool Layout(const TextMeasurer& measurer, int clientWidth);
    // The wrap width for a client width: the client width, or 75 average characters when the
    // window holds fewer.
    // Makes the next Layout rebuild the display lines (after a change of font).
    void InvalidateLayout() { wrappedCount_ = -1; }
    static int WrapWidthFor(const TextMeasurer& measurer, int clientWidth);
    static TabStops TabsFor(const TextMeasurer& measurer);

    PaintRange VisibleRange(int linesPerPage) const;

    // Moves the top line; positions are clamped to 0 .. display lines - 1.
    void Scroll(ScrollCommand command, int linesPerPage);
    void ScrollTo(int topLine);
    int topLine() const { return topLine_; }
    int MaxTopLine() const;

    // Looks for the search text, case-sensitively, in the first 255 characters of the lines
    // after the line shown at the top. On a hit, the first display line of the line that
    // holds it becomes the top line and true is returned; an empty search text is found
    // nowhere.
    bool FindNext();

    // The lines (not the display lines), each followed by CR LF: the clipboard text and the
    // content of an export file.
    std::string Text() const;

    void SetSearchText(std::string_view text);
    const std::string& searchText() const { return searchText_; }
    const std::vector<std::optional<std::string>>& lines() const { return lines_; }
    const std::vector<std::optional<std::string>>& displayLines() const { return displayLines_; }
    int wrapWidth() const { return wrapWidth_; }
    int wrappedCount() const { return wrappedCount_; }
    // Index of the line that display line d belongs to.
    int LineOfDisplayLine(int displayLine) const;
    // First display line of line i.
    int DisplayLineOfLine(int line) const;

private:
    void Rewrap(const TextMeasurer& measurer, const TabStops& tabs);

    std::vector<std::optional<std::string>> displayLines_;
    std::vector<std::optional<std::string>> lines_;
    std::vector<int> lineOfDisplay_;  // for each display line, the line it was cut from
    std::vector<int> firstDisplay_;   // for each line, its first display line
    int wrapWidth_{0};                // width of the last wrap, device units
    int wrappedCount_{-1};            // lines when the display lines were built; -1 never
    int topLine_{0};                  // display line shown at the top
    std::string searchText_;
};

}  // namespace velmora
