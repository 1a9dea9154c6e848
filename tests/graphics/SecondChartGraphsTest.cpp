/*
 * Tests the graphs that pair two charts, or a chart with a series over time: the bi-wheel, the
 * side-by-side wheels, the transit curves and the previsions bars. One test compares each graph's
 * full replay text with a stored recording. The others walk the graph's DrawItem variants and find
 * each part by its pen colour, since DistinctColourOptions makes colour entry k the value
 * 0x00ABCD00 + k. Wheel positions are checked against a centre at (5000, 5000): a longitude is
 * turned into radians, less the graph's Rotation, and placed at 5000 - r cos, 5000 + r sin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "GraphFixture.h"
#include "engine/text/FixedText.h"
#include "graphics/BiWheelGraph.h"
#include "graphics/PrevisionsGraph.h"
#include "graphics/SideBySideGraph.h"
#include "graphics/TransitGraph.h"

namespace velmora {
namespace {

using testing::DistinctColourOptions;
using testing::Year2000Chart;

// A named second chart at the same latitude, longitude and time shift as the Seattle chart of the
// label tests, computed before it is returned.
ChartRecord Year2010Chart() {
    ChartRecord record;
    SetFieldText(record.name, "Second");
    record.birthTime = DateTimeBlock{2010, 7, 1, 6, 30, 0};
    record.latitude = 47.37;
    record.longitude = 122.20;
    record.timeShift = 7.00;
    ComputeChart(record);
    return record;
}

// Compares the replay of a graph with the recording in tests/graphics/data; the recordings
// were made by this program and looked at as pictures (VELMORA_UPDATE_GOLDEN=1 rewrites them).
void ExpectGolden(const ChartGraph& graph, const Options& options, const char* file) {
    RecordingCanvas canvas;
    graph.Draw(canvas, DeviceMapping{}, options);
    const std::string path =
        (std::filesystem::path(VELMORA_TEST_SOURCE_DIR) / "graphics" / "data" / file).string();
    // When the variable is set, the file is rewritten from this replay before it is read back, so
    // the comparison then checks the file just written; binary mode makes line endings count byte
    // for byte.
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << canvas.Text();
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(canvas.Text(), expected.str()) << file;
}

// Two rows over twenty days with one sample a day (1440 minutes). The first row's distance is |day
// - 10| * 0.2: it is inside the orb of 1.0 from day 5 to day 15 and zero on day 10, and its third
// sample field is set from day 12. The second falls 0.1 a day from 3.0 and reaches 1.0 only on day
// 20.
TransitGraphData SampleTransits() {
    TransitGraphData data;
    data.title = "Test";
    data.fromUtMinute = 0;  // 1970 January 1
    data.toUtMinute = 20 * 1440;
    data.orb = 1.0;
    data.nowUtMinute = 5 * 1440;
    TransitRow rise;  // a square that comes within orb, is exact on day 10 and fades
    rise.transiting = 7;
    rise.kind = 3;
    rise.natal = 1;
    for (int day = 0; day <= 20; ++day)
        rise.samples.push_back({day * 1440, std::abs(day - 10) * 0.2, day >= 12});
    rise.exactMinutes = {10 * 1440};
    data.rows.push_back(rise);
    TransitRow late;  // within orb only at the end, never exact
    late.transiting = 8;
    late.kind = 1;
    late.natal = 13;
    for (int day = 0; day <= 20; ++day)
        late.samples.push_back({day * 1440, 3.0 - day * 0.1, false});
    data.rows.push_back(late);
    return data;
}

// Three steps a week apart, on 1, 8 and 15 March 2024; the positives sum to 540, the negatives to
// -490, and the largest magnitude is 410.
PrevisionsGraphData SamplePrevisions() {
    PrevisionsGraphData data;
    data.title = "Test";
    data.dateOrder = 1;
    const int positive[] = {120, 340, 80};
    const int negative[] = {-60, -20, -410};
    for (int k = 0; k < 3; ++k) {
        data.steps.push_back({DateTimeBlock{2024, 3, static_cast<int16_t>(1 + 7 * k), 0, 0, 0},
                              positive[k], negative[k]});
    }
    return data;
}

TEST(SecondChartGraphsTest, GoldenRecordings) {
    const Options options = DistinctColourOptions();
    const AspectList cross = {{1, 7, 3, 0.5f, 0.0f}, {5, 2, 5, 1.0f, 0.0f}};
    ExpectGolden(BiWheelGraph(Year2000Chart(), Year2010Chart(), cross, options), options,
                 "biwheel.txt");
    ExpectGolden(SideBySideGraph(Year2000Chart(), Year2010Chart(), options), options,
                 "side-by-side.txt");
    ExpectGolden(TransitGraph(Year2000Chart(), SampleTransits(), options), options,
                 "transit-graph.txt");
    ExpectGolden(PrevisionsGraph(Year2000Chart(), SamplePrevisions(), options), options,
                 "previsions-graph.txt");
}

TEST(BiWheelTest, OuterRingCarriesTheSecondChartsPlanets) {
    const Options options = DistinctColourOptions();
    const ChartRecord outer = Year2010Chart();
    const BiWheelGraph graph(Year2000Chart(), outer, {}, options);
    const auto& items = graph.Items().Items();
    // The ring is the circle of the outer radius; after it, each shown planet's colour and
    // a tick that starts on the ring at the planet's longitude.
    size_t k = 0;
    // The scan stops at the first circle whose radius equals RingRadius exactly; planet ticks are
    // looked for only after it.
    while (k < items.size() && !(std::holds_alternative<CircleItem>(items[k]) &&
                                 std::get<CircleItem>(items[k]).radius == graph.RingRadius()))
        ++k;
    ASSERT_LT(k, items.size());
    EXPECT_GT(graph.RingRadius(), graph.OuterRadius() * 1.3);
    std::vector<int> planets;
    // The bound k + 2 keeps the tick lookup inside the list. A pen whose entry minus 3 is not 1 to
    // 12 belongs to something else and is skipped. std::get throws if the item two places on is
    // not a line, which fails the test.
    for (; k + 2 < items.size(); ++k) {
        const auto* pen = std::get_if<PenColorItem>(&items[k]);
        if (pen == nullptr) continue;
        const int p = static_cast<int>(pen->color - 0x00ABCD00u) - 3;
        if (p < 1 || p > 12) continue;
        planets.push_back(p);
        const LineItem& tick = std::get<LineItem>(items[k + 2]);
        // The expected start on the ring uses the outer chart's longitude, not the inner one's.
        const double t = outer.calc.point[p] * std::numbers::pi / 180.0 - graph.Rotation();
        // A tolerance of one unit allows for the integer rounding of the stored line end.
        EXPECT_NEAR(tick.x1, 5000 - graph.RingRadius() * std::cos(t), 1.0) << p;
        EXPECT_NEAR(tick.y1, 5000 + graph.RingRadius() * std::sin(t), 1.0) << p;
    }
    // With these options only points 1 to 10 get a tick, in that order.
    EXPECT_EQ(planets, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(BiWheelTest, CrossAspectChordJoinsInnerAndOuterPoints) {
    const Options options = DistinctColourOptions();
    const ChartRecord inner = Year2000Chart();
    const ChartRecord outer = Year2010Chart();
    const BiWheelGraph graph(inner, outer, {{3, 9, 4, 0.1f, 0.0f}}, options);
    const auto& items = graph.Items().Items();
    // The trine's colour entry 19 comes once, before its chord.
    const auto at = std::find_if(items.begin(), items.end(), [](const DrawItem& item) {
        const auto* pen = std::get_if<PenColorItem>(&item);
        return pen && pen->color == 0x00ABCD00u + 19;
    });
    ASSERT_NE(at, items.end());
    // The chord is two items after its colour; both ends lie on the inner radius, one at the inner
    // chart's point 3 and the other at the outer chart's point 9.
    const LineItem& chord = std::get<LineItem>(*(at + 2));
    const double r = graph.InnerRadius();
    const double a = inner.calc.point[3] * std::numbers::pi / 180.0 - graph.Rotation();
    const double b = outer.calc.point[9] * std::numbers::pi / 180.0 - graph.Rotation();
    EXPECT_NEAR(chord.x1, 5000 - r * std::cos(a), 1.0);
    EXPECT_NEAR(chord.y1, 5000 + r * std::sin(a), 1.0);
    EXPECT_NEAR(chord.x2, 5000 - r * std::cos(b), 1.0);
    EXPECT_NEAR(chord.y2, 5000 + r * std::sin(b), 1.0);
}

TEST(SideBySideTest, TwoWheelsEachTurnedByItsAscendant) {
    const Options options = DistinctColourOptions();
    const SideBySideGraph graph(Year2000Chart(), Year2010Chart(), options);
    std::vector<int> centres;
    for (const DrawItem& item : graph.Items().Items())
        if (const auto* c = std::get_if<CircleItem>(&item); c && c->radius == 750)
            centres.push_back(c->x);
    // The radius 750 circles give one centre per wheel, across at 2500 and 7500, left wheel first.
    EXPECT_EQ(centres, (std::vector<int>{2500, 7500}));
    // Each wheel's first cusp line lies straight left of its own centre.
    const int start = static_cast<int>(std::lround(0.9 * graph.OuterRadius()));
    int cuspLines = 0;
    for (const DrawItem& item : graph.Items().Items()) {
        const auto* line = std::get_if<LineItem>(&item);
        // A counted cusp line is horizontal at y 5000, starts 0.9 of the outer radius left of
        // either centre and runs further left; two matches are expected in all.
        if (line && line->y1 == 5000 && line->y2 == 5000 && line->x2 < line->x1 &&
            (line->x1 == 2500 - start || line->x1 == 7500 - start))
            ++cuspLines;
    }
    EXPECT_EQ(cuspLines, 2);
}

TEST(TransitGraphTest, CurvePeaksAtTheExactMomentAndDashesRetrograde) {
    const Options options = DistinctColourOptions();
    const TransitGraph graph(Year2000Chart(), SampleTransits(), options);
    const auto& items = graph.Items().Items();
    // The first row's curve: the square's colour, then its segments.
    int style = kPenSolid;
    bool inRow = false;
    int highestY = 1 << 30;
    int highestX = 0;
    int dashed = 0;
    int solid = 0;
    for (const DrawItem& item : items) {
        if (const auto* pen = std::get_if<PenColorItem>(&item)) {
            if (inRow) break;
            // Only items after the colour entry 18 pen are read, up to the next pen colour, so the
            // style tracked from PenStyleItem applies to this row's segments alone.
            inRow = pen->color == 0x00ABCD00u + 18;
            continue;
        }
        if (!inRow) continue;
        if (const auto* s = std::get_if<PenStyleItem>(&item)) style = s->style;
        if (const auto* line = std::get_if<LineItem>(&item)) {
            if (line->x1 == line->x2) break;  // the exact moment's stem follows the curve
            (style == kPenDash ? dashed : solid)++;
            // A smaller y is higher on the page; the strict comparison keeps the first segment
            // that reaches the lowest y.
            if (line->y2 < highestY) {
                highestY = line->y2;
                highestX = line->x2;
            }
        }
    }
    EXPECT_EQ(highestX, graph.XOf(10 * 1440));
    // Within the orb from day 5 to day 15 (0.2 degree a day); from day 12 retrograde, so the
    // segments 11-12 .. 14-15 are dashed and 5-6 .. 10-11 solid.
    EXPECT_EQ(dashed, 4);
    EXPECT_EQ(solid, 6);
}

TEST(TransitGraphTest, TodayLineAndEmptyPeriod) {
    const Options options = DistinctColourOptions();
    // Takes the data by value and builds a fresh graph on each call, so the test can change the
    // data between calls.
    auto texts = [&](TransitGraphData data) {
        std::vector<std::string> found;
        const TransitGraph graph(Year2000Chart(), std::move(data), options);
        for (const DrawItem& item : graph.Items().Items())
            if (const auto* t = std::get_if<TextItem>(&item)) found.push_back(t->text);
        return found;
    };
    auto has = [](const std::vector<std::string>& all, const char* text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    TransitGraphData data = SampleTransits();
    EXPECT_TRUE(has(texts(data), "Today"));
    EXPECT_TRUE(has(texts(data), "Sat Squ Sun"));
    // Day 10 after 1 January 1970 is 11 January, written month first with the month padded to two
    // characters.
    EXPECT_TRUE(has(texts(data), " 1/11"));  // the exact day, month first
    data.nowUtMinute = 20 * 1440;            // the end is outside the period
    EXPECT_FALSE(has(texts(data), "Today"));
    data.rows.clear();
    EXPECT_TRUE(has(texts(data), "No transits in the period"));
    data.toUtMinute = data.fromUtMinute;  // a period of nothing draws no ticks, no crash
    EXPECT_TRUE(has(texts(data), "No transits in the period"));
}

TEST(PrevisionsGraphTest, ScaleAndTotals) {
    const Options options = DistinctColourOptions();
    const PrevisionsGraph graph(Year2000Chart(), SamplePrevisions(), options);
    EXPECT_EQ(graph.ScaleTop(), 500);  // the largest value is 410 (the last step's negative)
    EXPECT_EQ(graph.YOf(0), 4800);
    EXPECT_EQ(graph.YOf(500), PrevisionsGraph::kTop);
    EXPECT_EQ(graph.YOf(-500), PrevisionsGraph::kBottom);
    std::vector<std::string> texts;
    for (const DrawItem& item : graph.Items().Items())
        if (const auto* t = std::get_if<TextItem>(&item)) texts.push_back(t->text);
    // 540 = 120 + 340 + 80, -490 = -60 - 20 - 410, and 50 is their sum.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Positive 540  Negative -490  Global 50"),
              texts.end());
    // The third step is 1 + 7 * 2 = 15 March; with dateOrder 1 the day comes first and the month
    // is padded to two characters.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "15/ 3/2024"), texts.end());  // day first
}

}  // namespace
}  // namespace velmora
