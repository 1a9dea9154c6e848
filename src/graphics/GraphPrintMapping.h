#pragma once

#include <cstdint>

#include "graphics/DeviceMapping.h"

namespace velmora {

// What the printer's settings say about the paper; each part may be missing.
struct PrinterPaper {
    bool hasPaperSize{false};
    int16_t paperSize{0};  // the platform's paper-size code: 1 letter, 5 legal, 9 A4, ...
    bool hasPaperLength{false};
    int16_t paperLength{0};  // tenths of a millimetre
    int16_t paperWidth{0};   // tenths of a millimetre
    bool hasOrientation{false};
    int16_t orientation{1};  // 1 portrait, 2 landscape
};

// Width over height of the paper, times 100 and rounded: 77 for letter, 71 for A4 upright,
// 141 for A4 across.
int16_t PaperRatio(const PrinterPaper& paper);

// A printed page: its size in device units, the printer's resolution and the page margins
// in hundredths of an inch.
struct PrintPage {
    int width{0};
    int height{0};
    int pixelsPerInchX{0};
    int pixelsPerInchY{0};
    int marginLeft{0};
    int marginRight{0};
    int marginTop{0};
    int marginBottom{0};
};

// The mapping of a graph onto a printed page: from the top-left margin over the printable
// area, stretched (the line graph) or, when proportional, with the scale of one axis
// reduced so that the square stays square on paper whatever the shape of the printer's
// pixels.
DeviceMapping PrintMapping(const PrintPage& page, int16_t paperRatio, bool proportional);

}  // namespace velmora
