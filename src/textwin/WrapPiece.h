#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textwin/TextMeasurer.h"

namespace velmora {

// Tab stops in device units. A tab moves to the first listed stop beyond the current position
// (positions counted from `origin`); without listed stops, or past the last one, it moves to
// the next multiple of `interval` counted from `origin`. A tab that sits exactly on a stop
// goes on to the one after it; with an interval of 0 or less a tab does not move.
struct TabStops {
    TabStops(int interval = 0, int origin = 0, std::vector<int> positions = {})
        : interval(interval), origin(origin), positions(std::move(positions)) {}

    int interval{0};
    int origin{0};
    std::vector<int> positions;  // listed stops from the origin, increasing
};

// Width of a text drawn from the tab origin with its tabs expanded.
int TabbedTextWidth(const TextMeasurer& measurer, std::string_view text, const TabStops& tabs);

// The x positions where each tab-free run of the text starts, for drawing.
struct TabbedRun {
    int x{0};
    std::string_view text;
};
std::vector<TabbedRun> TabbedRuns(const TextMeasurer& measurer, std::string_view text,
                                  const TabStops& tabs);
// The same for a text that starts at `startX`, which need not be the tab origin (a printed
// text window starts at the margin while its tabs count from the page edge).
std::vector<TabbedRun> TabbedRuns(const TextMeasurer& measurer, std::string_view text,
                                  const TabStops& tabs, int startX);

// The characters at which a line may be broken: the control characters (tab included) and
// the space.
inline bool IsBreakChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

// Cuts the next piece of `line` starting at `cursor` that fits into `maxWidth`, and advances
// the cursor past it. Blanks at the cursor are skipped first. Word wrap: the piece ends before
// the last break character (or just after the last tab) that lets it fit; only a word that is
// alone wider than the line is cut inside, where the line is full. A blank stays at the start
// of the rest, where the next call skips it. Returns nothing when the line is used up.
std::optional<std::string> WrapPiece(const TextMeasurer& measurer, std::string_view line,
                                     std::size_t& cursor, int maxWidth, const TabStops& tabs);

}  // namespace velmora
