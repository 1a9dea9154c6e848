#include <gtest/gtest.h>

#include "graphics/GraphPrintMapping.h"

namespace velmora {
namespace {

TEST(PaperRatioTest, SizeLengthAndOrientation) {
    struct Case {
        const char* name;
        PrinterPaper paper;
        int16_t ratio;
    } cases[] = {
        {"nothing announced", {}, 100},
        {"letter", {true, 1}, 77},
        {"A4", {true, 9}, 71},
        {"A4 across", {true, 9, false, 0, 0, true, 2}, 141},
        {"unknown code", {true, 99}, 100},
        {"length wins over size", {true, 9, true, 2794, 2159}, 77},
        {"length without width", {true, 9, true, 2794, 0}, 100},
        {"ledger", {true, 4}, 155},
    };
    for (const Case& c : cases) EXPECT_EQ(PaperRatio(c.paper), c.ratio) << c.name;
}

TEST(PrintMappingTest, SquarePixelsKeepASquare) {
    // 300 dpi letter, margins 0.8 and 0.6 inch: 2550 x 3300 dots.
    const PrintPage page{2550, 3300, 300, 300, 80, 80, 60, 60};
    // left 240, top 180; w = (2550 - 480) / 10 = 207, h = (3300 - 360) / 10 = 294
    EXPECT_EQ(PrintMapping(page, 77, true), (DeviceMapping{240, 180, 207, 207}));
    EXPECT_EQ(PrintMapping(page, 77, false), (DeviceMapping{240, 180, 207, 294}));
}

TEST(PrintMappingTest, WidePixelsHalveTheVerticalScale) {
    // 150 x 75 dpi on letter: 1275 x 825 dots; each dot twice as tall as it is wide, so
    // the vertical scale is about half the horizontal one.
    const PrintPage page{1275, 825, 150, 75, 0, 0, 0, 0};
    const DeviceMapping m = PrintMapping(page, 77, true);
    EXPECT_EQ(m.sx, 127);
    EXPECT_EQ(m.sy, 63);  // Round(127 x 0.498)
    // A damaged page without height is treated as square pixels.
    EXPECT_EQ(PrintMapping(PrintPage{1000, 0, 100, 100}, 77, true).sx,
              PrintMapping(PrintPage{1000, 0, 100, 100}, 77, true).sy);
}

}  // namespace
}  // namespace velmora
