#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "GraphFixture.h"
#include "graphics/ChartGraph.h"
#include "graphics/ClockGraph.h"
#include "graphics/ItemBounds.h"
#include "graphics/WheelLabelLayout.h"

namespace velmora {
namespace {

using testing::DistinctColourOptions;

// Seattle, 1990 June 15, 14:30 daylight time (7 hours to UT), 47°37' N 122°20' W: Uranus,
// Neptune and the IV cusp stand within a few degrees of each other.
ChartRecord SeattleChart() {
    ChartRecord record;
    record.birthTime = DateTimeBlock{1990, 6, 15, 14, 30, 0};
    record.timeShift = 7.00;
    record.latitude = 47.37;
    record.longitude = 122.20;
    ComputeChart(record);
    return record;
}

// The 2000 chart with six points crowded within ten degrees of Leo.
ChartRecord SixWithinTenDegrees() {
    ChartRecord record = testing::Year2000Chart();
    const double crowd[] = {121.0, 123.0, 124.5, 126.0, 128.5, 130.5};
    for (int i = 0; i < 6; ++i) record.calc.point[i + 1] = crowd[i];
    return record;
}

struct Owned {
    int owner;  // 0 for the texts drawn before the points, else the PointId
    GraphBox box;
};

// The glyph and label boxes of the points, and the texts before them, read back from the
// items: each point's items begin at its pen colour 3 + p; within them the pointer and its
// leader come first, then the degree label (when shown), then the glyph or letters.
std::vector<Owned> BoxesOf(const ChartGraph& graph, const Options& options) {
    std::vector<Owned> boxes;
    ItemBounds bounds;
    int owner = 0;
    bool labelTaken = false;
    bool started = false;
    bool inPoints = false;
    GraphBox glyph;
    auto flush = [&] {
        if (owner > 0 && !glyph.Empty()) boxes.push_back({owner, glyph});
        glyph = GraphBox{};
    };
    for (const DrawItem& item : graph.Items().Items()) {
        const GraphBox box = bounds.Of(item);
        if (const auto* pen = std::get_if<PenColorItem>(&item)) {
            const int entry = static_cast<int>(pen->color - 0x00ABCD00u);
            if (entry == 4) inPoints = true;
            if (inPoints && entry >= 4 && entry <= 15) {
                flush();
                owner = entry - 3;
                labelTaken = options.hideDegrees != 0;
                started = false;
                continue;
            }
            if (inPoints) {
                flush();
                owner = -1;  // the aspect chords
            }
            continue;
        }
        if (owner == 0 && std::holds_alternative<TextItem>(item)) boxes.push_back({0, box});
        if (owner <= 0) continue;
        // The pointer and the leader are the lines before anything else of the point (every
        // glyph recipe begins with a curve, letters and labels with their font).
        if (!std::holds_alternative<LineItem>(item) && !std::holds_alternative<PenStyleItem>(item))
            started = true;
        if (!started) continue;
        if (!labelTaken && std::holds_alternative<TextItem>(item)) {
            boxes.push_back({owner, box});
            labelTaken = true;
            continue;
        }
        if (labelTaken) glyph.Add(box);
    }
    flush();
    return boxes;
}

// Overlapping boxes of different owners, as text for the failure message.
std::string Overlaps(const std::vector<Owned>& boxes) {
    std::string found;
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            if (boxes[a].owner != boxes[b].owner && (boxes[a].owner > 0 || boxes[b].owner > 0) &&
                boxes[a].box.Overlaps(boxes[b].box))
                found +=
                    std::to_string(boxes[a].owner) + "/" + std::to_string(boxes[b].owner) + " ";
    return found;
}

struct CrowdCase {
    const char* name;
    ChartRecord (*chart)();
    int useSymbols;
    int hideDegrees;
};

class CrowdedWheelTest : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(CrowdedWheelTest, NoGlyphOrLabelOverprintsAnother) {
    const CrowdCase& c = GetParam();
    Options options = DistinctColourOptions();
    options.useSymbols = static_cast<int16_t>(c.useSymbols);
    options.hideDegrees = static_cast<int16_t>(c.hideDegrees);
    for (int p = 1; p <= 12; ++p) options.pointShown[p] = 1;  // Lilith and the node too
    const std::vector<Owned> boxes = BoxesOf(ChartGraph(c.chart(), options), options);
    int points = 0;
    for (const Owned& o : boxes) points += o.owner > 0;
    EXPECT_EQ(points, c.hideDegrees ? 12 : 24);  // every glyph, every label found
    EXPECT_EQ(Overlaps(boxes), "");
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, CrowdedWheelTest,
    ::testing::Values(CrowdCase{"Seattle1990Symbols", SeattleChart, 1, 0},
                      CrowdCase{"Seattle1990Letters", SeattleChart, 0, 0},
                      CrowdCase{"SixWithinTenSymbols", SixWithinTenDegrees, 1, 0},
                      CrowdCase{"SixWithinTenLettersNoDegrees", SixWithinTenDegrees, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabelPlacementTest, SeattleCrowdGetsLeaders) {
    // At their own places Uranus, Neptune and the IV cusp overprint; the two planets leave
    // their places and a leader (a second line after the pointer) joins each to its pointer.
    const Options options = DistinctColourOptions();
    const auto lines = testing::ItemLines(ChartGraph(SeattleChart(), options), options);
    for (int p : {8, 9}) {
        char pen[32];
        std::snprintf(pen, sizeof pen, "SelectPen 0 1 %08X", 0x00ABCD00u + 3 + p);
        const auto at = std::find(lines.begin(), lines.end(), pen);
        ASSERT_NE(at, lines.end());
        // colour pen, style pen, pointer (MoveTo, LineTo), leader (MoveTo, LineTo)
        ASSERT_LT(at + 6, lines.end());
        EXPECT_EQ(at[2].substr(0, 6), "MoveTo") << p;
        EXPECT_EQ(at[4].substr(0, 6), "MoveTo") << p;
        EXPECT_EQ(at[4].substr(7), at[3].substr(7)) << "the leader starts at the pointer's end";
    }
}

TEST(LabelPlacementTest, SpacedPointsKeepTheirPlaces) {
    // Points 30 degrees apart with the cusps hidden: each point's items are exactly those of a
    // wheel showing that point alone, so nothing moved and no leader was added.
    Options options = DistinctColourOptions();
    for (int c = 13; c <= 24; ++c) options.pointShown[c] = 0;
    for (int p = 1; p <= 12; ++p) options.pointShown[p] = 1;
    ChartRecord record = testing::Year2000Chart();
    for (int p = 1; p <= 12; ++p) record.calc.point[p] = 30.0 * (p - 1) + 5.0;
    const auto all = testing::ItemLines(ChartGraph(record, options), options);
    for (int p = 1; p <= 12; ++p) {
        Options alone = options;
        for (int q = 1; q <= 12; ++q) alone.pointShown[q] = q == p ? 1 : 0;
        const auto single = testing::ItemLines(ChartGraph(record, alone), alone);
        // The lone point's items run from its pen to the next point's pen.
        char pen[32];
        std::snprintf(pen, sizeof pen, "SelectPen 0 1 %08X", 0x00ABCD00u + 3 + p);
        const auto from = std::find(single.begin(), single.end(), pen);
        ASSERT_NE(from, single.end());
        std::vector<std::string> group;
        for (auto it = from; it != single.end(); ++it) {
            if (it != from && it->rfind("SelectPen 0 1 00ABCD", 0) == 0 && *it != pen) break;
            group.push_back(*it);
        }
        const auto at = std::search(all.begin(), all.end(), group.begin(), group.end());
        EXPECT_NE(at, all.end()) << "point " << p;
    }
}

TEST(LabelPlacementTest, SpreadAnglesKeepsOrderAndGap) {
    struct Case {
        const char* name;
        std::vector<double> angles;
        double gap;
    };
    const Case cases[] = {
        {"apart stay", {0.0, 1.0, 2.0}, 0.2},
        {"pair centred", {1.0, 1.05}, 0.2},
        {"across zero", {6.25, 0.02, 0.05}, 0.3},
        {"all crowded", {1.0, 1.0, 1.0, 1.0}, 0.5},
    };
    for (const Case& c : cases) {
        const std::vector<double> out = SpreadAngles(c.angles, c.gap);
        ASSERT_EQ(out.size(), c.angles.size()) << c.name;
        double sumIn = 0, sumOut = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            for (size_t j = i + 1; j < out.size(); ++j) {
                double d = std::fmod(std::abs(out[i] - out[j]), 2 * M_PI);
                d = std::min(d, 2 * M_PI - d);
                EXPECT_GE(d, c.gap - 1e-9) << c.name << " " << i << "," << j;
            }
            sumIn += c.angles[i];
            sumOut += out[i];
        }
        if (std::string(c.name) == "apart stay") {
            EXPECT_EQ(out, c.angles);
        }
        if (std::string(c.name) == "pair centred") {
            EXPECT_NEAR(sumOut, sumIn, 1e-9);  // centred on the mean
            EXPECT_LT(out[0], out[1]);         // order kept
        }
    }
}

}  // namespace
}  // namespace velmora
