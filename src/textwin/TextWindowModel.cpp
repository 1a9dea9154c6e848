/*
 * Holds a window's lines and wraps them into display lines, with one map from display lines to
 * lines and one from lines to their first display line. The top line and all scrolling count in
 * display lines. Layout must run after the lines change and before the display lines or maps are
 * used. Until then, LineOfDisplayLine and DisplayLineOfLine return their argument.
 */
#include "textwin/TextWindowModel.h"

#include <algorithm>

namespace velmora {

void TextWindowModel::AppendLine(std::string_view text) {
    // Text() writes an entry without string as a bare CR LF.
    if (text.empty())
        lines_.emplace_back(std::nullopt);
    else
        lines_.emplace_back(std::string(text));
}

void TextWindowModel::ClearLines() {
    lines_.clear();
    // The scroll position goes back to the top along with the text.
    topLine_ = 0;
    // New lines of the same count (a modified chart) must not show the old display lines.
    InvalidateLayout();
}

int TextWindowModel::WrapWidthFor(const TextMeasurer& measurer, int clientWidth) {
    const int average = std::max(1, measurer.AverageCharWidth());
    // E.g. an average width of 8 and a client width of 400 give 400 / 8 + 1 = 51, under 75, so the
    // wrap width becomes 600; a client width of 592 gives 75 and is kept.
    if (clientWidth / average + 1 < kMinimumWrapCharacters) return kMinimumWrapCharacters * average;
    return clientWidth;
}

TabStops TextWindowModel::TabsFor(const TextMeasurer& measurer) {
    // Stops count from origin 0, e.g. an average width of 7 gives an interval of 91.
    return TabStops{kTabCharacters * std::max(1, measurer.AverageCharWidth()), 0};
}

bool TextWindowModel::Layout(const TextMeasurer& measurer, int clientWidth) {
    const int width = WrapWidthFor(measurer, clientWidth);
    // Only width and line count are compared, so new text with the same line count is rewrapped
    // only after InvalidateLayout.
    if (width == wrapWidth_ && static_cast<int>(lines_.size()) == wrappedCount_) return false;
    wrapWidth_ = width;
    Rewrap(measurer, TabsFor(measurer));
    return true;
}

void TextWindowModel::Rewrap(const TextMeasurer& measurer, const TabStops& tabs) {
    displayLines_.clear();
    lineOfDisplay_.clear();
    // One entry per line, filled as the loop reaches each line.
    firstDisplay_.assign(lines_.size(), 0);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        firstDisplay_[i] = static_cast<int>(displayLines_.size());
        const auto& line = lines_[i];
        if (!line) {
            displayLines_.emplace_back(std::nullopt);
            lineOfDisplay_.push_back(static_cast<int>(i));
            continue;
        }
        std::size_t cursor = 0;
        // Each piece becomes one display line; a line of blanks gives one empty piece, stored as
        // an entry without string.
        while (auto piece = WrapPiece(measurer, *line, cursor, wrapWidth_, tabs)) {
            if (piece->empty())
                displayLines_.emplace_back(std::nullopt);
            else
                displayLines_.emplace_back(std::move(*piece));
            lineOfDisplay_.push_back(static_cast<int>(i));
        }
    }
    wrappedCount_ = static_cast<int>(lines_.size());
    // Rewrapping can leave fewer display lines, so the top line is clamped back into range.
    topLine_ = std::min(topLine_, MaxTopLine());
}

PaintRange TextWindowModel::VisibleRange(int linesPerPage) const {
    PaintRange range;
    range.first = std::max(0, topLine_ - 10);
    range.end =
        std::min(static_cast<int>(displayLines_.size()), topLine_ + std::max(0, linesPerPage) + 50);
    // Keeps the range empty rather than reversed when the top line is past the display lines.
    range.end = std::max(range.end, range.first);
    return range;
}

int TextWindowModel::MaxTopLine() const {
    // The last display line may be the top line; with no display lines the maximum is 0.
    return std::max(0, static_cast<int>(displayLines_.size()) - 1);
}

void TextWindowModel::ScrollTo(int topLine) { topLine_ = std::clamp(topLine, 0, MaxTopLine()); }

void TextWindowModel::Scroll(ScrollCommand command, int linesPerPage) {
    const int page = std::max(1, linesPerPage);
    switch (command) {
        case ScrollCommand::LineUp:
            ScrollTo(topLine_ - 1);
            break;
        case ScrollCommand::LineDown:
            ScrollTo(topLine_ + 1);
            break;
        case ScrollCommand::PageUp:
            ScrollTo(topLine_ - page);
            break;
        case ScrollCommand::PageDown:
            ScrollTo(topLine_ + page);
            break;
        case ScrollCommand::Top:
            ScrollTo(0);
            break;
        case ScrollCommand::End:
            ScrollTo(static_cast<int>(displayLines_.size()) - page);
            break;
    }
}

int TextWindowModel::LineOfDisplayLine(int displayLine) const {
    // Before the first layout there are no display lines and both positions coincide.
    if (lineOfDisplay_.empty() || wrappedCount_ != static_cast<int>(lines_.size()))
        return displayLine;
    if (displayLine < 0) return -1;
    if (displayLine >= static_cast<int>(lineOfDisplay_.size()))
        return static_cast<int>(lines_.size()) - 1;
    return lineOfDisplay_[displayLine];
}

int TextWindowModel::DisplayLineOfLine(int line) const {
    // The same fallback as LineOfDisplayLine: a stale wrap or a line past the map returns the line
    // unchanged.
    if (wrappedCount_ != static_cast<int>(lines_.size()) ||
        line >= static_cast<int>(firstDisplay_.size()))
        return line;
    return firstDisplay_[line];
}

bool TextWindowModel::FindNext() {
    if (searchText_.empty()) return false;
    const int count = static_cast<int>(lines_.size());
    // Starts after the line of the top display line, so a hit on the line shown at the top is not
    // found again.
    for (int i = LineOfDisplayLine(topLine_) + 1; i < count; ++i) {
        if (!lines_[i]) continue;
        // Only the first 255 characters of a line are searched.
        const std::string_view line = std::string_view(*lines_[i]).substr(0, kSearchLineLimit);
        if (line.find(searchText_) != std::string_view::npos) {
            topLine_ = std::max(0, DisplayLineOfLine(i));
            return true;
        }
    }
    return false;
}

std::string TextWindowModel::Text() const {
    std::string text;
    for (const auto& line : lines_) {
        if (line) text += *line;
        // Every line ends in CR LF, so an empty line gives just CR LF.
        text += "\r\n";
    }
    return text;
}

void TextWindowModel::SetSearchText(std::string_view text) {
    // Stored text is cut to 80 characters.
    searchText_ = std::string(text.substr(0, kSearchTextLimit));
}

}  // namespace velmora
