/*
 * Checks how a DisplayList replays its items onto a RecordingCanvas, which logs each device call
 * as one text line, along with the integer rounding helpers and the DeviceMapping factories. Each
 * test fills a list through DisplayListWriter and draws it with a DeviceMapping whose first two
 * fields are the device origin and last two the per-axis scales. It then compares the logged
 * lines. Every replay writes a fixed set-up before the items and a restore after them, so most
 * tests strip those with ReplayItems.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "graphics/DeviceMapping.h"
#include "graphics/DisplayList.h"
#include "graphics/DisplayListWriter.h"
#include "graphics/RecordingCanvas.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// Replays a list and returns only the lines the items produced (the set-up is the first
// six lines, the restore the last three).
Lines ReplayItems(const DisplayList& list, const DeviceMapping& mapping) {
    RecordingCanvas canvas;
    // The third argument becomes the set-up brush colour and the fourth the set-up text colour, as
    // the empty-list test shows.
    list.Draw(canvas, mapping, 0x01000015, 0x01000004);
    const Lines& all = canvas.Lines();
    // The code drops five leading lines (the set-up pen, brush, font, background mode and text
    // colour) and the three trailing restore lines, leaving only the items' lines.
    return Lines(all.begin() + 5, all.end() - 3);
}

// Rounding is half to even for both signs, a NaN gives 0, and values beyond the int range clamp to
// its limits; TruncToInt cuts toward zero, so -2.9 gives -2.
TEST(RoundToIntTest, HalvesGoToTheEvenNeighbourAndDamageSaturates) {
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(1.5), 2);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(RoundToInt(-1.5), -2);
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncToInt(-2.9), -2);
}

TEST(DisplayListTest, EmptyListSetsUpAndRestoresTheDevice) {
    DisplayList list;
    RecordingCanvas canvas;
    const PenDescription pen0 = canvas.Pen();
    const FontDescription font0 = canvas.Font();
    list.Draw(canvas, {}, 0x01000015, 0x01000004);
    // With no items the log is the five set-up lines followed by the three restore lines, which
    // reselect the initial pen, a white brush and an empty font, as the three checks below
    // confirm.
    EXPECT_EQ(canvas.Lines(), (Lines{
                                  "SelectPen 0 1 00000000",
                                  "SelectBrush 01000015",
                                  "SelectFont \"Wingdings\" 0 0 10",
                                  "SetBkMode 1",
                                  "SetTextColor 01000004",
                                  "SelectPen 0 1 00000000",
                                  "SelectBrush 00FFFFFF",
                                  "SelectFont \"\" 0 0 0",
                              }));
    EXPECT_EQ(canvas.Pen(), pen0);
    EXPECT_EQ(canvas.Brush(), kWhite);
    EXPECT_EQ(canvas.Font(), font0);
}

TEST(DisplayListTest, FontHeightUsesTheMeanScale) {
    DisplayList list;
    DisplayListWriter(list).AddFont("Courier New", 0, 900, 240);
    // 240 * (30 + 30) / 2000 = 7.2
    EXPECT_EQ(ReplayItems(list, {0, 0, 30, 30}), Lines{"SelectFont \"Courier New\" 0 900 7"});
    // Halves go to the even neighbour: 240 * 50 / 2000 = 6, 100 * 50 / 2000 = 2.5 -> 2,
    // 250 * 60 / 2000 = 7.5 -> 8; only the low byte of the character set is kept.
    list.Clear();
    DisplayListWriter writer(list);
    writer.AddFont("Wingdings", 0x0102, 0, 240);
    writer.AddFont("x", 0, 0, 100);
    EXPECT_EQ(ReplayItems(list, {0, 0, 30, 20}),
              (Lines{"SelectFont \"Wingdings\" 2 0 6", "SelectFont \"x\" 0 0 2"}));
    // Clear empties the list, but the writer built on it stays usable, so the next AddFont lands
    // in the emptied list and the replay shows only that font.
    list.Clear();
    writer.AddFont("y", 0, 0, 250);
    EXPECT_EQ(ReplayItems(list, {0, 0, 30, 30}), Lines{"SelectFont \"y\" 0 0 8"});
}

TEST(DisplayListTest, CircleFollowsEachAxisWhileArcKeepsTheMeanScale) {
    DisplayList list;
    DisplayListWriter writer(list);
    writer.AddCircle(5000, 5000, 1000);
    // The arc radius uses the mean scale, 1000 * (80 + 40) / 2000 = 60, but its start at 0
    // degrees, 6000 across, maps to 480, and its end at 90 degrees, 4000 down, maps to 4000 * 40 /
    // 1000 = 160, above the centre's 200.
    writer.AddArc(5000, 5000, 0, 90, 1000);
    writer.AddEllipseArc(5000, 5000, 90, 180, 1000, 2000);
    // sx 80, sy 40: the centre (400, 200); the circle becomes an 80 x 40 ellipse, the arc a
    // circle of radius 60 whose start and end points still use the per-axis scales.
    EXPECT_EQ(ReplayItems(list, {0, 0, 80, 40}), (Lines{
                                                     "Arc 320 160 480 240 480 240 480 240",
                                                     "Arc 340 140 460 260 480 200 400 160",
                                                     "Arc 320 120 480 280 400 120 320 200",
                                                 }));
}

TEST(DisplayListTest, OriginIsAddedBeforeRoundingOnlyForLinesAndTexts) {
    DisplayList list;
    DisplayListWriter writer(list);
    writer.AddCircle(25, 35, 0);
    // The far end shows rounding after the origin: -15 * 100 / 1000 = -1.5, plus 1 is -0.5, which
    // rounds to 0; 10050 * 100 / 1000 = 1005, plus 1 is 1006.
    writer.AddLine(25, 35, -15, 10050);
    writer.AddText(25, 35, "abc");
    // 25 * 100 / 1000 = 2.5 and 35 * 100 / 1000 = 3.5: an arc centre is 1 + 2, 1 + 4;
    // a line end Round(3.5), Round(4.5).
    EXPECT_EQ(ReplayItems(list, {1, 1, 100, 100}), (Lines{
                                                       "Arc 3 5 3 5 3 5 3 5",
                                                       "MoveTo 4 4",
                                                       "LineTo 0 1006",
                                                       "TextOut 4 4 \"abc\"",
                                                   }));
}

TEST(DisplayListTest, PenItemsChangeOnlyTheirPartOfThePen) {
    DisplayList list;
    DisplayListWriter writer(list);
    // A colour item reselects the pen with what the last style item set, and a style item keeps
    // the current colour, so each SelectPen line carries every part set before it.
    writer.AddPenColor(0x000000FF);
    writer.AddPenStyle(0x00010002, 0x00050003);  // only the low 16 bits are kept
    writer.AddPenColor(0x01000011);
    // A brush item produces two calls, SetBkColor then SelectBrush, both with the same colour.
    writer.AddBrush(0x0000FF00);
    writer.AddTextColor(0x00FF0000);
    writer.AddTextAlign(30);
    EXPECT_EQ(ReplayItems(list, {}), (Lines{
                                         "SelectPen 0 1 000000FF",
                                         "SelectPen 2 3 000000FF",
                                         "SelectPen 2 3 01000011",
                                         "SetBkColor 0000FF00",
                                         "SelectBrush 0000FF00",
                                         "SetTextColor 00FF0000",
                                         "SetTextAlign 30",
                                     }));
}

TEST(DisplayListTest, EveryReplayStartsFromTheSamePen) {
    DisplayList list;
    DisplayListWriter writer(list);
    writer.AddPenStyle(1, 2);
    writer.AddPenColor(0x000000FF);
    // A second replay must not inherit the dashed pen of the first.
    RecordingCanvas first;
    list.Draw(first, {}, 0, 0);
    RecordingCanvas second;
    list.Draw(second, {}, 0, 0);
    EXPECT_EQ(first.Lines(), second.Lines());
    // Index 5 is the first item line: the style item applied to the fresh set-up pen, whose colour
    // 00000000 is still in force.
    EXPECT_EQ(second.Lines()[5], "SelectPen 1 2 00000000");
}

TEST(DeviceMappingTest, WindowMappings) {
    // A 300 x 200 client area: u = 25, a square of side 250 overhanging top and bottom.
    EXPECT_EQ(SquareMapping(300, 200), (DeviceMapping{25, -25, 25, 25}));
    // The taller area mirrors the wide one; at 9 x 9 the scale is 0 and both origins are 4, the
    // middle of the area.
    EXPECT_EQ(SquareMapping(200, 300), (DeviceMapping{-25, 25, 25, 25}));
    EXPECT_EQ(SquareMapping(800, 800), (DeviceMapping{0, 0, 80, 80}));
    EXPECT_EQ(SquareMapping(9, 9), (DeviceMapping{4, 4, 0, 0}));
    // Round(805 / 10) = 80 (half to even), Round(615 / 10) = 62
    EXPECT_EQ(StretchedMapping(805, 615), (DeviceMapping{0, 0, 80, 62}));
    EXPECT_EQ(ClipboardMapping(), (DeviceMapping{0, 0, 100, 100}));
}

TEST(DeviceMappingTest, LargeCoordinatesDoNotOverflow) {
    const DeviceMapping m{0, 0, 100000, 100000};
    // 32767 * 100000 is about 3.3e9, past the 32-bit int maximum, yet the expected 3276700 is the
    // coordinate times the scale over 1000, carried without overflow.
    EXPECT_EQ(m.LinePoint(32767, -32768), (DevicePoint{3276700, -3276800}));
}

}  // namespace
}  // namespace velmora
