#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textwin/TextMeasurer.h"

namespace velmora {

// Uniform tab stops: a tab moves to the next multiple of `interval` device units counted from
// `origin`, a tab that sits exactly on a stop to the one after it.
struct TabStops {
    int interval{0};
    int origin{0};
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

// The characters at which a line may be broken: the control characters (tab included) and
// the space.
inline bool IsBreakChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

// Cuts the next piece of `line` starting at `cursor` that fits into `maxWidth`, and advances
// the cursor past it. Blanks at the cursor are skipped first; the piece ends before the last
// break character that lets it fit. A word wider than the whole width is cut one character at
// a time until its rest fits. The break character stays at the start of the rest. Returns
// nothing when the line is used up.
std::optional<std::string> WrapPiece(const TextMeasurer& measurer, std::string_view line,
                                     std::size_t& cursor, int maxWidth, const TabStops& tabs);

}  // namespace velmora
