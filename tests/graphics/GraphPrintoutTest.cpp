#include <gtest/gtest.h>

#include "GraphFixture.h"
#include "graphics/GraphPrintout.h"
#include "graphics/RecordingCanvas.h"
#include "textwin/RecordingPrintDevice.h"

namespace velmora {
namespace {

using testing::DistinctColourOptions;
using testing::Year2000Chart;

// A page of 2400 x 3300 units at 300 pixels per inch with margins of 8 pica (240 units).
Options PicaOptions() {
    Options options = DistinctColourOptions();
    options.marginUnit = kMarginPica;
    options.marginLeft = options.marginTop = options.marginRight = options.marginBottom = 800;
    options.textFont.height = -10;
    return options;
}

TEST(GraphPrintoutTest, TitleThenTheGraphFromTheTopLeftMarginOnOnePage) {
    const Options options = PicaOptions();
    const ChartGraph graph(Year2000Chart(), options);
    RecordingCanvas canvas;
    RecordingPrintDevice device({}, &canvas);
    GraphPrintout printout("Wheel", graph, true, 77, options);
    printout.SetDevice(device);
    // No page count: the printer prints at once, and one page only.
    const PageCount count = printout.CountPages();
    EXPECT_EQ(count.pages, 0);
    EXPECT_FALSE(count.showDialog);
    printout.DrawPage(1);
    EXPECT_FALSE(printout.MorePages());
    EXPECT_EQ(device.Lines(),
              (std::vector<std::string>{"SelectFont -30 \"\"", "TextOut 240 240 \"Wheel\"",
                                        "DeselectFont"}));
    // Letter paper on square pixels: the ratio is near 1, so the square keeps the width
    // (2400 - 480) / 10 = 192 on both axes.
    EXPECT_EQ(printout.Mapping(), (DeviceMapping{240, 240, 192, 192}));
    RecordingCanvas expected;
    graph.Draw(expected, DeviceMapping{240, 240, 192, 192}, options);
    EXPECT_EQ(canvas.Lines(), expected.Lines());
}

TEST(GraphPrintoutTest, StretchedOrKeptSquareOnWidePixels) {
    // 150 x 75 pixels per inch on letter paper: 1275 x 825 units, a device pixel twice as
    // wide as high.
    const Options options = PicaOptions();
    const ChartGraph graph(Year2000Chart(), options);
    RecordingPrintDevice::Geometry geometry;
    geometry.pixelsPerInchX = 150;
    geometry.pixelsPerInchY = 75;
    geometry.pageWidth = 1275;
    geometry.pageHeight = 825;
    RecordingPrintDevice device(geometry);
    // Margins 120 x 60 units; w = 103, h = 70.
    GraphPrintout stretched("Line graph", graph, false, 77, options);
    stretched.SetDevice(device);
    EXPECT_EQ(stretched.Mapping(), (DeviceMapping{120, 60, 103, 70}));
    // ratio = 0.77 / (1275 / 825) = 0.498: w x ratio < h, so h = Round(103 x 0.498) = 51.
    GraphPrintout proportional("Wheel", graph, true, 77, options);
    proportional.SetDevice(device);
    EXPECT_EQ(proportional.Mapping(), (DeviceMapping{120, 60, 103, 51}));
    proportional.DrawPage(1);  // a device without a canvas still gets the title
    EXPECT_EQ(device.Texts(), (std::vector<std::string>{"TextOut 120 60 \"Wheel\""}));
}

}  // namespace
}  // namespace velmora
