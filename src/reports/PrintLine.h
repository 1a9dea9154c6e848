#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

constexpr int kPrintTabStops = 6;

// One line of a printed report with its own tab stops.
struct PrintLine {
    std::optional<std::string> text;  // none for a line that prints nothing but takes its place
    int16_t tabCount{0};              // stops in use, 0..6
    // Stop positions from the line's left edge in average character widths of the print font,
    // increasing; only the first tabCount are used.
    std::array<int16_t, kPrintTabStops> tabStops{};

    friend bool operator==(const PrintLine&, const PrintLine&) = default;
};

}  // namespace velmora
