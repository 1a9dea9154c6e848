#pragma once

#include "settings/Options.h"

namespace velmora {

// Page margins: left, top, right, bottom.
struct MarginRect {
    int left{0};
    int top{0};
    int right{0};
    int bottom{0};

    friend bool operator==(const MarginRect&, const MarginRect&) = default;
};

// The options' margins in hundredths of an inch: each stored value (x 100 in marginUnit)
// times 0.1 for pica, 0.39 for centimetres or 1 for inches, rounded to the nearest, a half to
// the even neighbour. A damaged unit counts as pica.
MarginRect PageMargins(const Options& options);

// Margins in hundredths of an inch as device units: times the pixels per inch of their axis,
// divided by 100 with truncation.
MarginRect DeviceMargins(const MarginRect& margins, int pixelsPerInchX, int pixelsPerInchY);

// The text font for a printer: the screen font's height taken as if the screen had 100 pixels
// per inch, scaled to the printer's vertical resolution and rounded to the nearest.
LogFont PrintFont(const LogFont& font, int pixelsPerInchY);

}  // namespace velmora
