/*
 * Builds tab stops from a list of stops in device units and draws a line as its tab-free runs,
 * each at the x position given by TabbedRuns.
 */
#include "textwin/TabbedText.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kDefaultTabCharacters = 8;

}  // namespace

TabStops ListedTabStops(std::span<const int> stops, int averageWidth, int origin) {
    TabStops tabs;
    tabs.origin = origin;
    // The average width is raised to at least 1, so a width of 0 still gives an interval of 8.
    tabs.interval = kDefaultTabCharacters * std::max(1, averageWidth);
    if (stops.size() == 1) {
        // A single stop of 0 or less keeps the default interval.
        if (stops[0] > 0) tabs.interval = stops[0];
    } else {
        tabs.positions.assign(stops.begin(), stops.end());
    }
    return tabs;
}

void DrawTabbedText(PrintDevice& device, int x, int y, std::string_view text,
                    const TabStops& tabs) {
    for (const TabbedRun& run : TabbedRuns(device.Measurer(), text, tabs, x)) {
        // Empty runs, e.g. between two adjacent tabs, write nothing.
        if (!run.text.empty()) device.TextOut(run.x, y, run.text);
    }
}

}  // namespace velmora
