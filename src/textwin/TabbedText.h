#pragma once

#include <span>
#include <string_view>

#include "textwin/PrintDevice.h"
#include "textwin/WrapPiece.h"

namespace velmora {

// Tab stops of tabbed text output given as a list of stops in device units: no stop means a
// stop every 8 average characters, a single stop repeats at that interval, several stops are
// taken as listed and tabs past the last one go on every 8 average characters.
TabStops ListedTabStops(std::span<const int> stops, int averageWidth, int origin);

// Writes a line with its tabs expanded, in the device's current font: the text starts at x,
// the tab stops count from their own origin.
void DrawTabbedText(PrintDevice& device, int x, int y, std::string_view text, const TabStops& tabs);

}  // namespace velmora
