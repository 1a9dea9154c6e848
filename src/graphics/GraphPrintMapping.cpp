/*
 * Works out where a graph square lands on a printed page. PaperRatio reduces the printer's paper
 * settings to one width-over-height figure, and PrintMapping combines that figure with the page
 * size, resolution and margins into a device mapping.
 */
#include "graphics/GraphPrintMapping.h"

#include <cmath>

namespace velmora {

namespace {

struct PaperShape {
    int code;
    double ratio;  // width / height
};

// Paper-size codes with their width over height; a code that is not listed leaves the ratio at 1.
constexpr PaperShape kPaperShapes[] = {
    {1, 17.0 / 22},    {2, 17.0 / 22},    {18, 17.0 / 22}, {24, 17.0 / 22}, {3, 11.0 / 17},
    {6, 11.0 / 17},    {17, 11.0 / 17},   {4, 17.0 / 11},  {5, 17.0 / 28},  {7, 5.0 / 7},
    {16, 5.0 / 7},     {8, 99.0 / 140},   {9, 70.0 / 99},  {10, 70.0 / 99}, {11, 74.0 / 105},
    {12, 125.0 / 177}, {13, 182.0 / 257}, {14, 17.0 / 26}, {15, 43.0 / 55}, {19, 31.0 / 71},
    {20, 33.0 / 76},   {21, 36.0 / 83},   {22, 9.0 / 22},  {23, 10.0 / 23}, {25, 11.0 / 12},
};

}  // namespace

int16_t PaperRatio(const PrinterPaper& paper) {
    double ratio = 1.0;
    if (paper.hasPaperSize) {
        for (const PaperShape& shape : kPaperShapes) {
            if (shape.code == paper.paperSize) ratio = shape.ratio;
        }
    }
    // A paper length overrides the size code, and a zero or negative dimension gives a square.
    if (paper.hasPaperLength) {
        ratio = paper.paperWidth > 0 && paper.paperLength > 0
                    ? static_cast<double>(paper.paperWidth) / paper.paperLength
                    : 1.0;
    }
    // Orientation 2 turns the ratio over: code 9 gives 70/99, which rounds to 71, and turned over
    // it gives 99/70, which rounds to 141.
    if (paper.hasOrientation && paper.orientation == 2) ratio = 1.0 / ratio;
    return static_cast<int16_t>(RoundToInt(ratio * 100.0));
}

DeviceMapping PrintMapping(const PrintPage& page, int16_t paperRatio, bool proportional) {
    // Margins are in hundredths of an inch, so a margin of 50 at 600 pixels per inch gives 300
    // device units.
    const int left = page.marginLeft * page.pixelsPerInchX / 100;
    const int right = page.marginRight * page.pixelsPerInchX / 100;
    const int top = page.marginTop * page.pixelsPerInchY / 100;
    const int bottom = page.marginBottom * page.pixelsPerInchY / 100;
    int w = (page.width - left - right) / 10;
    int h = (page.height - top - bottom) / 10;
    // The width of a device pixel relative to its height; near-square pixels count as
    // square. A page without size (or a paper without ratio) is taken as square.
    double ratio = 1.0;
    if (page.width > 0 && page.height > 0 && paperRatio > 0) {
        ratio = (paperRatio / (static_cast<double>(page.width) / page.height)) / 100.0;
    }
    if (ratio > 0.9 && ratio < 1.1) ratio = 1.0;
    // Shrinks the side that is too long for a square: a 4800 by 7000 page without margins gives w
    // 480 and h 700, and with ratio 1 h becomes 480.
    if (proportional) {
        if (w * ratio >= h) {
            w = RoundToInt(h / ratio);
        } else {
            h = RoundToInt(w * ratio);
        }
    }
    return {left, top, w, h};
}

}  // namespace velmora
