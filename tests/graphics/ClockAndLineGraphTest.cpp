#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphFixture.h"
#include "engine/ChartEngine.h"
#include "graphics/ClockGraph.h"
#include "graphics/LineGraph.h"

namespace velmora {
namespace {

using testing::DistinctColourOptions;
using testing::ItemLines;
using Lines = std::vector<std::string>;

constexpr int W = LineGraph::kColumnWidth;
constexpr int H = LineGraph::kRowHeight;

ChartRecord Birth(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute) {
    ChartRecord record;
    record.birthTime = DateTimeBlock{year, month, day, hour, minute, 0};
    return record;
}

std::vector<std::string> TextsOf(const DisplayList& list) {
    std::vector<std::string> texts;
    for (const DrawItem& item : list.Items())
        if (const auto* text = std::get_if<TextItem>(&item)) texts.push_back(text->text);
    return texts;
}

TEST(ClockGraphTest, StepIsReadAsHoursAndMinutes) {
    struct Case {
        double step;
        int32_t minutes;
    } cases[] = {
        {0.30, 30},
        {1.00, 60},
        {24.00, 1440},
        {1.30, 90},
        {0.29, 28},  // 0.29 is a little less than 0.29 in binary and the product is
                     // truncated
        {0.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockGraph::StepMinutesFromHours(c.step), c.minutes);
}

TEST(ClockGraphTest, CaptionShowsTheMomentThenTheClockMovesOn) {
    const Options options = DistinctColourOptions();
    ClockGraph clock(Birth(1999, 12, 31, 23, 59), 1, options);
    // Caption above the wheel: y = 5000 - Trunc(1700 x 1.7), left-aligned at the left edge.
    const Lines first = ItemLines(clock, options);
    EXPECT_EQ(Lines(first.begin(), first.begin() + 4),
              (Lines{"SelectPen 0 1 00ABCD01", "SelectFont \"Courier New\" 0 0 320",
                     "SetTextAlign 0", "TextOut 0 2110 \"12/31/1999 23:59\""}));
    EXPECT_EQ(clock.Record().birthTime.year, 2000);  // the next moment waits in the record
    clock.Build(options);
    const Lines second = ItemLines(clock, options);
    EXPECT_EQ(second[3], "TextOut 0 2110 \" 1/ 1/2000  0: 0\"");
    // The list was emptied: exactly one caption.
    EXPECT_EQ(TextsOf(clock.Items())[0], " 1/ 1/2000  0: 0");
    EXPECT_EQ(std::count(second.begin(), second.end(), second[3]), 1);
}

TEST(ClockGraphTest, DayFirstCaptionAndZeroStep) {
    Options options = DistinctColourOptions();
    options.dateOrder = 1;
    ClockGraph clock(Birth(2001, 3, 5, 9, 5), 0, options);
    const Lines first = ItemLines(clock, options);
    EXPECT_EQ(first[3], "TextOut 0 2110 \" 5/ 3/2001  9: 5\"");
    clock.Build(options);
    EXPECT_EQ(ItemLines(clock, options), first);  // a step of 0 shows the same moment
}

TEST(ClockGraphTest, LargeStepsCarryWithoutOverflow) {
    DateTimeBlock time{2000, 2, 28, 23, 0, 0};
    AdvanceMinutes(time, 60);
    EXPECT_EQ(time, (DateTimeBlock{2000, 2, 29, 0, 0, 0}));
    // 999999 hours: far more than the 16-bit hour field could hold at once.
    time = DateTimeBlock{2000, 1, 1, 0, 0, 0};
    AdvanceMinutes(time, int64_t{999999} * 60);
    EXPECT_EQ(time.year, 2114);
    EXPECT_GE(time.month, 1);
    EXPECT_LE(time.month, 12);
    EXPECT_LE(time.hour, 23);
}

TEST(ClockGraphTest, NegativeStepsRunBackInTime) {
    struct Case {
        DateTimeBlock start;
        int64_t minutes;
        DateTimeBlock end;
    };
    const Case cases[] = {
        {{2000, 3, 1, 0, 10, 0}, -30, {2000, 2, 29, 23, 40, 0}},
        {{2001, 1, 1, 12, 0, 0}, -13 * 60, {2000, 12, 31, 23, 0, 0}},
        {{2000, 1, 15, 6, 0, 0}, -int64_t{40} * 1440, {1999, 12, 6, 6, 0, 0}},
        {{2000, 1, 1, 0, 0, 0}, -1, {1999, 12, 31, 23, 59, 0}},
    };
    for (const Case& c : cases) {
        DateTimeBlock time = c.start;
        AdvanceMinutes(time, c.minutes);
        EXPECT_EQ(time, c.end) << c.minutes;
    }
    // A clock running backwards keeps a valid caption tick after tick.
    DateTimeBlock time{2000, 1, 1, 0, 0, 0};
    for (int tick = 0; tick < 2000; ++tick) AdvanceMinutes(time, -30);
    EXPECT_EQ(time, (DateTimeBlock{1999, 11, 20, 8, 0, 0}));
}

TEST(LineGraphTest, StepInDaysAndTheFastPointsItHides) {
    EXPECT_EQ(LineGraph::StepMinutesFromDays(15.0), 21600);
    EXPECT_EQ(LineGraph::StepMinutesFromDays(15.001), 21601);
    EXPECT_EQ(LineGraph::StepMinutesFromDays(7.0), 10080);
    Options options = DistinctColourOptions();
    options.pointShown[11] = 1;
    options.pointShown[12] = 1;
    struct Case {
        int32_t step;
        std::vector<int> hidden;
    } cases[] = {
        {21600, {}},
        {21601, {kMoon}},
        {50401, {kMoon, kMercury}},
        {64801, {kMoon, kMercury, kVenus}},
        {136801, {kMoon, kMercury, kVenus, kSun}},
        {180000, {kMoon, kMercury, kVenus, kSun}},
        {180001, {kMoon, kMercury, kVenus, kSun, kMars}},
        {518401, {kMoon, kMercury, kVenus, kSun, kMars, kLilith, kNorthNode}},
    };
    for (const Case& c : cases) {
        const LineGraph graph(Birth(2000, 1, 1, 12, 0), c.step, options);
        for (int p = 1; p <= 12; ++p) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), p) != c.hidden.end();
            EXPECT_EQ(graph.Shown(p), !hidden) << "step " << c.step << " point " << p;
        }
    }
}

TEST(LineGraphTest, CurveStepsAndBothWrapRules) {
    struct Case {
        const char* name;
        int y1, y2;
        std::vector<int> lines;  // x1 y1 x2 y2 of each line
    } cases[] = {
        {"plain", 1000, 1200, {454, 1000, 908, 1200}},
        // A fall of more than two signs: forward through 360. d = 9228 + 300 - 9000 = 528,
        // xc = 454 + Round(228 x 454 / 528) = 454 + 196
        {"forward", 9000, 300, {454, 9000, 650, 9228, 650, 0, 908, 300}},
        // A rise of more than eleven signs: backward through 0. d = 9200 - 9228 - 9 = -37,
        // xc = 454 + Round(|9 x 454 / -37|) = 454 + 110
        {"backward", 9, 9200, {454, 9, 564, 0, 564, 9228, 908, 9200}},
        // A fall of exactly two signs and a rise of ten are ordinary steps.
        {"fall of two signs", 2 * H + 10, 10, {454, 2 * H + 10, 908, 10}},
        {"rise of ten signs", 10, 10 * H + 10, {454, 10, 908, 10 * H + 10}},
    };
    for (const Case& c : cases) {
        DisplayList list;
        DisplayListWriter writer(list);
        AddCurveStep(writer, W, c.y1, 2 * W, c.y2);
        std::vector<int> got;
        for (const DrawItem& item : list.Items()) {
            const auto& line = std::get<LineItem>(item);
            got.insert(got.end(), {line.x1, line.y1, line.x2, line.y2});
        }
        EXPECT_EQ(got, c.lines) << c.name;
    }
}

TEST(LineGraphTest, GridLabelsAndDates) {
    Options options = DistinctColourOptions();
    options.useSymbols = 0;
    const LineGraph graph(Birth(2000, 1, 1, 12, 0), 10080, options);
    const auto& items = graph.Items().Items();
    // Solid then dotted pen, thirteen rows and twenty-one columns of the grid.
    EXPECT_EQ(std::get<PenStyleItem>(items[0]).style, kPenSolid);
    EXPECT_EQ(std::get<PenStyleItem>(items[1]).style, kPenDot);
    const auto& top = std::get<LineItem>(items[2]);
    EXPECT_EQ((std::vector<int>{top.x1, top.y1, top.x2, top.y2}),
              (std::vector<int>{W, 0, 21 * W, 0}));
    const auto& lastColumn = std::get<LineItem>(items[2 + 13 + 20]);
    EXPECT_EQ((std::vector<int>{lastColumn.x1, lastColumn.y1, lastColumn.x2, lastColumn.y2}),
              (std::vector<int>{21 * W, 0, 21 * W, 12 * H}));
    EXPECT_EQ(std::get<PenStyleItem>(items[2 + 13 + 21]).style, kPenSolid);
    // Sign labels right of the grid, no alignment item before them.
    EXPECT_TRUE(std::holds_alternative<FontItem>(items[37]));
    const auto& aries = std::get<TextItem>(items[38]);
    EXPECT_EQ(aries.x, 9624);
    EXPECT_EQ(aries.y, 80);
    EXPECT_EQ(aries.text, "Ari");
    // The start date runs upwards below the first column, then day and month per column.
    const std::vector<std::string> texts = TextsOf(graph.Items());
    ASSERT_EQ(texts.size(), 12u + 1 + 20);
    EXPECT_EQ(texts[12], " 1/ 1/2000");
    EXPECT_EQ(texts[13], " 1/ 8");
    EXPECT_EQ(texts[32], " 5/20");
    for (const DrawItem& item : items) {
        if (const auto* font = std::get_if<FontItem>(&item); font && font->escapement == 900) {
            EXPECT_EQ(font->size, 240);
        }
    }
    EXPECT_EQ(graph.Record().birthTime,
              (DateTimeBlock{2000, 5, 20, 12, 0, graph.Record().birthTime.weekday}));
}

TEST(LineGraphTest, RetrogradePlanetNearAriesCrossesBackwards) {
    // Jupiter, retrograde, moves from 0.34 to 359.46 degrees between 6 and 13 September 2010.
    const Options options = DistinctColourOptions();
    const LineGraph graph(Birth(2010, 9, 6, 0, 0), 10080, options);
    const auto& items = graph.Items().Items();
    const ColorRef jupiter = options.graphColors[3 + kJupiter];
    // The first curve item in Jupiter's colour after the date of column 2.
    size_t i = 0;
    int texts = 0;
    for (; i < items.size(); ++i) {
        if (std::holds_alternative<TextItem>(items[i])) ++texts;
        if (texts == 14 && std::holds_alternative<PenColorItem>(items[i]) &&
            std::get<PenColorItem>(items[i]).color == jupiter)
            break;
    }
    ASSERT_LT(i + 2, items.size());
    const auto& up = std::get<LineItem>(items[i + 1]);
    const auto& down = std::get<LineItem>(items[i + 2]);
    EXPECT_EQ(up.x1, W);
    EXPECT_LT(up.y1, 20);
    EXPECT_EQ(up.y2, 0);  // to the top edge
    EXPECT_GT(up.x2, W);
    EXPECT_LT(up.x2, 2 * W);
    EXPECT_EQ(down.x1, up.x2);
    EXPECT_EQ(down.y1, 12 * H);  // on from the bottom edge
    EXPECT_EQ(down.x2, 2 * W);
    EXPECT_GT(down.y2, 12 * H - 30);
}

}  // namespace
}  // namespace velmora
