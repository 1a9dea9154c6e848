#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "GraphFixture.h"
#include "graphics/ChartGraph.h"
#include "graphics/RecordingCanvas.h"

namespace velmora {
namespace {

using testing::DistinctColourOptions;
using testing::ItemLines;
using testing::Year2000Chart;
using Lines = std::vector<std::string>;

std::string Pen(int colourEntry, int style = 0) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "SelectPen %d 1 %08X", style, 0x00ABCD00u + colourEntry);
    return buffer;
}

// Index of the first line equal to `line` at or after `from`, or -1.
int Find(const Lines& lines, const std::string& line, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

struct TextAt {
    int x;
    int y;
    std::string text;
};

std::vector<TextAt> Texts(const Lines& lines) {
    std::vector<TextAt> texts;
    for (const std::string& line : lines) {
        TextAt t{};
        char buffer[64] = {};
        if (std::sscanf(line.c_str(), "TextOut %d %d \"%63[^\"]\"", &t.x, &t.y, buffer) == 3) {
            t.text = buffer;
            texts.push_back(t);
        }
    }
    return texts;
}

// A wheel whose build steps can be run one by one.
class OpenWheel : public ChartGraph {
public:
    OpenWheel(const ChartRecord& record, const Options& options)
        : ChartGraph(record, options, 0.5f, 0.17f) {
        BeginBuild(options);
    }
    ~OpenWheel() override { EndBuild(); }
    using ChartGraph::DrawAspects;
    using ChartGraph::DrawGlyph;
};

struct GoldenCase {
    const char* file;
    int startAtAries;
    int useSymbols;
    int hideDegrees;
};

class WheelGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

// The recordings were produced by this program and checked by hand against the recipes of
// the wheel (the spot checks below repeat the main ones); set VELMORA_UPDATE_GOLDEN=1 to
// write them again after an intended change.
TEST_P(WheelGoldenTest, MatchesTheRecording) {
    const GoldenCase& c = GetParam();
    Options options = DistinctColourOptions();
    options.startAtAries = static_cast<int16_t>(c.startAtAries);
    options.useSymbols = static_cast<int16_t>(c.useSymbols);
    options.hideDegrees = static_cast<int16_t>(c.hideDegrees);
    const ChartGraph wheel(Year2000Chart(), options);
    RecordingCanvas canvas;
    wheel.Draw(canvas, DeviceMapping{}, options);
    const std::string path =
        (std::filesystem::path(VELMORA_TEST_SOURCE_DIR) / "graphics" / "data" / c.file).string();
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << canvas.Text();
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(canvas.Text(), expected.str());
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelGoldenTest,
                         ::testing::Values(GoldenCase{"wheel-asc-symbols-degrees.txt", 0, 1, 0},
                                           GoldenCase{"wheel-asc-letters-nodegrees.txt", 0, 0, 1},
                                           GoldenCase{"wheel-aries-symbols-nodegrees.txt", 1, 1, 1},
                                           GoldenCase{"wheel-aries-letters-degrees.txt", 1, 0, 0}));

TEST(WheelTest, GeometryFollowsTheDegreeLabels) {
    Options options = DistinctColourOptions();
    const ChartGraph withDegrees(Year2000Chart(), options);
    EXPECT_EQ(withDegrees.CenterX(), 5000);
    EXPECT_EQ(withDegrees.InnerRadius(), 1700);
    EXPECT_EQ(withDegrees.OuterRadius(), 2295);
    options.hideDegrees = 1;
    const ChartGraph without(Year2000Chart(), options);
    EXPECT_EQ(without.InnerRadius(), 1900);
    EXPECT_EQ(without.OuterRadius(), 2565);
    options.graphZoom = 2.0;
    const ChartGraph zoomed(Year2000Chart(), options);
    EXPECT_EQ(zoomed.InnerRadius(), 3800);
    EXPECT_EQ(zoomed.OuterRadius(), 5130);
}

TEST(WheelTest, AscendantOrAriesAtNineOClock) {
    Options options = DistinctColourOptions();
    const Lines asc = ItemLines(ChartGraph(Year2000Chart(), options), options);
    // Cusp I runs from 0.9 to 1.3 times the outer radius (2065.5 and 2983.5, both rounded to
    // even) straight left of the centre, labelled below its outer end.
    const int cusps = Find(asc, Pen(3));
    ASSERT_GE(cusps, 0);
    EXPECT_EQ(Lines(asc.begin() + cusps + 1, asc.begin() + cusps + 6),
              (Lines{"MoveTo 2934 5000", "LineTo 2016 5000", "SelectFont \"Courier New\" 0 0 240",
                     "SetTextAlign 30", "TextOut 2016 5080 \"RS\""}));
    options.startAtAries = 1;
    const Lines aries = ItemLines(ChartGraph(Year2000Chart(), options), options);
    // The ring: base colour, solid pen, the two circles, then the boundary at 0 Aries.
    EXPECT_EQ(Lines(aries.begin(), aries.begin() + 7),
              (Lines{Pen(1), Pen(2), "SelectPen 0 1 00ABCD02",
                     "Arc 3300 3300 6700 6700 6700 6700 6700 6700",
                     "Arc 2705 2705 7295 7295 7295 7295 7295 7295", "MoveTo 3300 5000",
                     "LineTo 2705 5000"}));
    EXPECT_EQ(aries[7], "SetTextAlign 30");
    EXPECT_EQ(aries[8], "SelectFont \"Wingdings\" 2 0 480");
    // Aries' symbol code 94 at 15 degrees on the middle circle (radius 1997.5), 2 glyph
    // units lower: (5000 - Round(1929.4), 5000 + Round(517.0) + 160)
    EXPECT_EQ(aries[9], "TextOut 3071 5677 \"^\"");
}

TEST(WheelTest, AngleLabelsLieFurtherOut) {
    Options options = DistinctColourOptions();
    options.useSymbols = 0;
    options.hideDegrees = 1;  // outer radius 2565
    const Lines lines = ItemLines(ChartGraph(Year2000Chart(), options), options);
    const std::vector<std::string> labels = {"RS",  "II",   "III", "IV", "V",  "VI",
                                             "VII", "VIII", "IX",  "MH", "XI", "XII"};
    int found = 0;
    for (const TextAt& t : Texts(lines)) {
        for (size_t i = 0; i < labels.size(); ++i) {
            if (t.text != labels[i]) continue;
            ++found;
            const double r = std::hypot(t.x - 5000.0, t.y - 80 - 5000.0);
            const bool angle = i % 3 == 0;
            EXPECT_NEAR(r, (angle ? 1.3 : 1.1) * 2565, 1.5) << t.text;
        }
    }
    EXPECT_EQ(found, 12);
}

TEST(WheelTest, HiddenPointKeepsOnlyItsPenAndHiddenCuspNothing) {
    Options options = DistinctColourOptions();
    options.pointShown[3] = 0;   // Mercury
    options.pointShown[14] = 0;  // cusp II
    const Lines lines = ItemLines(ChartGraph(Year2000Chart(), options), options);
    const int mercury = Find(lines, Pen(6));  // point 3 takes colour 3 + 3
    ASSERT_GE(mercury, 0);
    EXPECT_EQ(lines[mercury + 1], Pen(7));
    for (const TextAt& t : Texts(lines)) EXPECT_NE(t.text, "II");
    // Eleven cusp lines remain: the house pen is followed by them before the points begin.
    const int cusps = Find(lines, Pen(3));
    const int points = Find(lines, Pen(4), cusps);
    int cuspLines = 0;
    for (int i = cusps; i < points; ++i) cuspLines += lines[i].rfind("MoveTo", 0) == 0;
    EXPECT_EQ(cuspLines, 11);
}

TEST(WheelTest, DegreeLabelsAndRetrogradeMark) {
    Options options = DistinctColourOptions();
    options.useSymbols = 0;
    const Lines lines = ItemLines(ChartGraph(Year2000Chart(), options), options);
    std::vector<std::string> texts;
    for (const TextAt& t : Texts(lines)) texts.push_back(t.text);
    // The Sun at 280.38 is 10 degrees 23 minutes of Capricorn: only the tens of minutes
    // survive. Saturn, retrograde at 40.35, is 10 degrees 21 minutes of Taurus.
    const auto sun = std::find(texts.begin(), texts.end(), "Sun");
    ASSERT_NE(sun, texts.end());
    EXPECT_EQ(*(sun - 1), "10.2");
    const auto saturn = std::find(texts.begin(), texts.end(), "Sat");
    ASSERT_NE(saturn, texts.end());
    EXPECT_EQ(*(saturn - 1), "10.2 R");
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.ends_with(" R"); }),
              1);
    options.hideDegrees = 1;
    const Lines hidden = ItemLines(ChartGraph(Year2000Chart(), options), options);
    for (const TextAt& t : Texts(hidden)) EXPECT_EQ(t.text.find('.'), std::string::npos);
}

TEST(WheelTest, AspectChordPenStyles) {
    const Options options = DistinctColourOptions();
    ChartRecord record = Year2000Chart();
    DisplayList expected;
    {
        OpenWheel wheel(record, options);
        AspectList aspects = {{1, 7, 3}, {1, 7, 11}, {1, 7, 5}, {1, 7, 13}};
        wheel.DrawAspects(aspects, record, record);
        const auto& items = wheel.Items().Items();
        ASSERT_EQ(items.size(), 14u);
        auto pen = [&](size_t i) { return std::get<PenColorItem>(items[i]).color; };
        auto style = [&](size_t i) { return std::get<PenStyleItem>(items[i]).style; };
        // A square: dashed, then back to solid.
        EXPECT_EQ(pen(0), 0x00ABCD00u + 18);
        EXPECT_EQ(style(1), kPenDash);
        EXPECT_TRUE(std::holds_alternative<LineItem>(items[2]));
        EXPECT_EQ(style(3), kPenSolid);
        // Kind 11: no style item, so solid because the previous chord reset it; colour 26.
        EXPECT_EQ(pen(4), 0x00ABCD00u + 26);
        EXPECT_TRUE(std::holds_alternative<LineItem>(items[5]));
        EXPECT_EQ(style(6), kPenSolid);
        // An opposition is dotted.
        EXPECT_EQ(pen(7), 0x00ABCD00u + 20);
        EXPECT_EQ(style(8), kPenDot);
        // Kind 13 would read past the colours: it takes the text colour instead.
        EXPECT_EQ(pen(11), 0x00ABCD00u + 1);
        EXPECT_TRUE(std::holds_alternative<LineItem>(items[12]));
        // The chord joins the two points on the inner circle.
        const LineItem& chord = std::get<LineItem>(items[2]);
        EXPECT_NEAR(std::hypot(chord.x1 - 5000, chord.y1 - 5000), 1700, 1.5);
        EXPECT_NEAR(std::hypot(chord.x2 - 5000, chord.y2 - 5000), 1700, 1.5);
    }
}

TEST(WheelTest, GlyphRecipes) {
    const Options options = DistinctColourOptions();
    OpenWheel wheel(Year2000Chart(), options);
    wheel.DrawGlyph(12, 5000, 5000);  // ascending node
    wheel.DrawGlyph(6, 1000, 2000);   // Jupiter
    wheel.DrawGlyph(13, 0, 0);        // no glyph
    const auto& items = wheel.Items().Items();
    ASSERT_EQ(items.size(), 6u);
    const auto& node = std::get<EllipseArcItem>(items[0]);
    EXPECT_EQ((std::vector<int>{node.x, node.y, node.startAngle, node.endAngle, node.radiusX,
                                node.radiusY}),
              (std::vector<int>{5000, 5000, 315, 225, 160, 240}));
    const auto& p1 = std::get<CircleItem>(items[1]);
    const auto& p2 = std::get<CircleItem>(items[2]);
    EXPECT_EQ((std::vector<int>{p1.x, p1.y, p1.radius, p2.x, p2.y, p2.radius}),
              (std::vector<int>{5141, 5243, 80, 4859, 5243, 80}));
    // Jupiter's bar starts at the lower end of its arc: (X - 160 + 27, Y - 80 + 150).
    const auto& bar = std::get<LineItem>(items[4]);
    EXPECT_EQ((std::vector<int>{bar.x1, bar.y1, bar.x2, bar.y2}),
              (std::vector<int>{867, 2070, 1160, 2070}));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(WheelTest, DamagedValuesBuildAWellFormedList) {
    Options options = DistinctColourOptions();
    options.graphZoom = 1e9;  // radii saturate at the largest graph coordinate
    ChartRecord record = Year2000Chart();
    record.calc.point[1] = std::numeric_limits<double>::quiet_NaN();
    record.calc.point[13] = std::numeric_limits<double>::infinity();
    const ChartGraph wheel(record, options);
    EXPECT_EQ(wheel.InnerRadius(), 32767);
    EXPECT_EQ(wheel.OuterRadius(), 32767);
    RecordingCanvas canvas;
    wheel.Draw(canvas, SquareMapping(800, 800), options);
    EXPECT_GT(canvas.Lines().size(), 100u);
    options.graphZoom = std::numeric_limits<double>::quiet_NaN();  // read as 1
    EXPECT_EQ(ChartGraph(Year2000Chart(), options).InnerRadius(), 1700);
}

}  // namespace
}  // namespace velmora
