#include "textwin/WrapPiece.h"

#include <algorithm>

namespace velmora {

namespace {

int NextTabStop(int x, const TabStops& tabs) {
    const int offset = x - tabs.origin;
    for (int position : tabs.positions) {
        if (position > offset) return tabs.origin + position;
    }
    if (tabs.interval <= 0) return x;
    const int steps = offset < 0 ? 0 : offset / tabs.interval + 1;
    return tabs.origin + steps * tabs.interval;
}

}  // namespace

std::vector<TabbedRun> TabbedRuns(const TextMeasurer& measurer, std::string_view text,
                                  const TabStops& tabs) {
    return TabbedRuns(measurer, text, tabs, tabs.origin);
}

std::vector<TabbedRun> TabbedRuns(const TextMeasurer& measurer, std::string_view text,
                                  const TabStops& tabs, int startX) {
    std::vector<TabbedRun> runs;
    int x = startX;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find('\t', start);
        const std::string_view run = text.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        runs.push_back({x, run});
        x += measurer.TextWidth(run);
        if (tab == std::string_view::npos) break;
        x = NextTabStop(x, tabs);
        start = tab + 1;
    }
    return runs;
}

int TabbedTextWidth(const TextMeasurer& measurer, std::string_view text, const TabStops& tabs) {
    int x = tabs.origin;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find('\t', start);
        if (tab == std::string_view::npos) {
            x += measurer.TextWidth(text.substr(start));
            break;
        }
        x += measurer.TextWidth(text.substr(start, tab - start));
        x = NextTabStop(x, tabs);
        start = tab + 1;
    }
    return x - tabs.origin;
}

std::optional<std::string> WrapPiece(const TextMeasurer& measurer, std::string_view line,
                                     std::size_t& cursor, int maxWidth, const TabStops& tabs) {
    if (cursor >= line.size()) return std::nullopt;
    while (cursor < line.size() && line[cursor] == ' ') ++cursor;
    const std::string_view rest = line.substr(cursor);
    const int restWidth = TabbedTextWidth(measurer, rest, tabs);
    if (restWidth <= maxWidth) {
        cursor = line.size();
        return std::string(rest);
    }

    const std::size_t length = rest.size();
    if (length == 0) {  // nothing fits a negative width, and nothing is left to cut
        cursor = line.size();
        return std::string();
    }
    auto widthOf = [&](std::size_t n) {
        return TabbedTextWidth(measurer, rest.substr(0, n), tabs);
    };

    // First guess from the width ratio, then steps of ten characters until the guess is too
    // wide; the whole rest is too wide, so this ends at the latest at its length.
    // A width below zero (margins wider than the page) guesses nothing and ends up cutting
    // single characters.
    std::size_t n = restWidth > 0 ? static_cast<std::size_t>(std::max(
                                        0.0, static_cast<double>(length) * maxWidth / restWidth))
                                  : length;
    do {
        n = std::min(n + 10, length);
    } while (widthOf(n) <= maxWidth && n < length);

    // Word wrap: the piece ends before the last break character, or just after a tab, that
    // lets it fit. Widths only grow with the length, so the first fitting end found going down
    // is the longest. Ending after a tab keeps a line from starting with a lone tab.
    auto mayEndAt = [&](std::size_t m) {
        if (rest[m - 1] == ' ') return false;  // blanks go to the start of the rest
        return (m < length && IsBreakChar(rest[m])) || rest[m - 1] == '\t';
    };
    for (std::size_t m = std::min(n, length - 1); m >= 1; --m) {
        if (mayEndAt(m) && widthOf(m) <= maxWidth) {
            cursor += m;
            return std::string(rest.substr(0, m));
        }
    }
    // No break character within the width: the first word alone is wider than the line, so
    // it is cut where the line is full (at least one character, so the cursor always moves).
    std::size_t low = 1;
    std::size_t high = n;
    while (low < high) {
        const std::size_t mid = low + (high - low + 1) / 2;
        if (widthOf(mid) <= maxWidth) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    n = low;
    cursor += n;
    return std::string(rest.substr(0, n));
}

}  // namespace velmora
