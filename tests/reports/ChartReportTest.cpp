// The screen and paper reports of a chart whose values are set by hand (ReportTestSupport.h):
// every expected line below is worked out from those values, tabs and blanks included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "reports/ChartReport.h"
#include "reports/CountryNames.h"
#include "reports/PrintReport.h"
#include "reports/TextWindowSink.h"

namespace velmora {
namespace {

using testing::FixedChart;
using testing::FixedOptions;

// Country-name lookup for the reports. Only code 33 has a name, so the "unknown country" case with
// code 99 leaves the name out and keeps its gap of blanks.
std::string France(int code) { return code == 33 ? "France" : ""; }

// The header of FixedChart as four lines, the last one empty. Screen tests expect all four, and
// paper with printHeader 1 drops the first.
const std::vector<std::string> kHeader = {
    "Durand Marie test Sex F",
    "Lyon 4 France  Friday  6/15/1990 Julian day 2448058.02",
    " Time 14:30 Adjust  -1.00 ST   5.44 Lat  45.45  Long  -4.50",
    "",
};

// Positions are degrees and minutes within the sign. The Sun at 84.5 lies 24.5 into Gemini, which
// starts at 60, and prints as 24.30. The same rows appear on screen and, with five tab stops, on
// paper.
const std::vector<std::string> kPositionRows = {
    "Sun\tGemini\t24.30\tRS\tLibra \t 0.00",
    "Moon\tCancer\t10.00\tII\tScorpio  \t 0.00",
    "Mercury\tGemini\t10.15  R\tIII\tSagittarius \t 0.00",
    "Venus\tTaurus\t15.59\tIV\tCapricorn\t 0.00",
    "Mars\tPisces\t29.30\tV \tAquarius \t 0.00",
    "Jupiter\tLeo\t 0.00\tVI\tPisces\t 0.00",
    "Saturn\tCapricorn\t20.00  R\tVII\tAries \t 0.00",
    "Uranus\tCapricorn\t 8.00  R\tVIII \tTaurus\t 0.00",
    "Neptune\tCapricorn\t13.00  R\tIX\tGemini\t 0.00",
    "Pluto\tScorpio  \t15.30\tMH\tCancer\t 0.00",
    "Lilith\tLibra \t20.00\tXI\tLeo\t 0.00",
    "Asc node\tAquarius \t10.00\tXII\tVirgo \t 0.00",
};

// Masculine: Sun, Mercury, Jupiter; cardinal: Moon and the three in Capricorn; fire: Jupiter.
const std::vector<std::string> kTallyRows = {
    "Signs masculine\t 3",
    "Signs feminine\t 7\tSigns of fire\t 1",
    "Signs cardinals\t 4\tSigns of earth \t 4",
    "Signs fixed  \t 3\tSigns of air \t 2",
    "Signs mutable\t 3\tSigns of water\t 3",
};

// The positive strengths 180 and 124 sum to the 304 of the totals lines. The only negative is -60,
// and the global total is 304 - 60 = 244.
const std::vector<std::string> kAspectRows = {
    "Sun\tSquare\tMars\t 5.00\t -60",
    "Moon\tSextile  \tVenus\t 5.60\t 180",  // 5.999 degrees: 5 degrees 59.94 minutes
    "Venus\tTrigone  \tSaturn\t 4.00\t 124",
};

// Joins the blocks in the given order into one list of expected lines.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The screen listing starts with the ayanamsa and house-system line, then the positions, the
// tallies and each planet's house, and each block ends in an empty line.
TEST(ChartReportTest, HeaderAndListingOnScreen) {
    const Options options = FixedOptions();
    LineList window;
    ChartReport report(window, FixedChart(), options, France);
    report.Header();
    report.ChartListing();
    const std::vector<std::string> expected = Concat({
        kHeader,
        {"Ayanamsa :   0.00\tEqual", ""},
        kPositionRows,
        {""},
        kTallyRows,
        {""},
        {"Sun\tin \tIX", "Moon\tin \tMH", "Mercury\tin \tIX", "Venus\tin \tVIII ", "Mars\tin \tVI",
         "Jupiter\tin \tXI", "Saturn\tin \tIV", "Uranus\tin \tIV", "Neptune\tin \tIV",
         "Pluto\tin \tII", ""},
    });
    EXPECT_EQ(window.lines(), expected);
}

TEST(ChartReportTest, HeaderVariants) {
    const Options options = FixedOptions();
    struct Case {
        const char* name;
        int16_t sex;
        int16_t weekday;
        int16_t countryCode;
        uint8_t dateOrder;
        const char* person;
        const char* place;
    };
    // Each case changes one field of FixedChart. A null person or place means that line is not
    // checked.
    const Case cases[] = {
        {"man", 1, 6, 33, 0, "Durand Marie test Sex M",
         "Lyon 4 France  Friday  6/15/1990 Julian day 2448058.02"},
        {"any non-zero sex is a man", -3, 6, 33, 0, "Durand Marie test Sex M", nullptr},
        {"weekday 0 left out", 0, 0, 33, 0, nullptr,
         "Lyon 4 France    6/15/1990 Julian day 2448058.02"},
        {"weekday 8 left out", 0, 8, 33, 0, nullptr,
         "Lyon 4 France    6/15/1990 Julian day 2448058.02"},
        {"unknown country", 0, 6, 99, 0, nullptr,
         "Lyon 4   Friday  6/15/1990 Julian day 2448058.02"},
        {"day first", 0, 6, 33, 1, nullptr,
         "Lyon 4 France  Friday 15/ 6/1990 Julian day 2448058.02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartRecord record = FixedChart();
        record.sex = c.sex;
        record.birthTime.weekday = c.weekday;
        record.countryCode = c.countryCode;
        // Each case gets its own copy, so one case's date order does not carry into the next.
        Options local = options;
        local.dateOrder = c.dateOrder;
        LineList window;
        ChartReport report(window, record, local, France);
        report.Header();
        // The header keeps four lines whatever the variant.
        ASSERT_EQ(window.lines().size(), 4u);
        if (c.person) {
            EXPECT_EQ(window.lines()[0], c.person);
        }
        if (c.place) {
            EXPECT_EQ(window.lines()[1], c.place);
        }
        // Only the screen copy loses a weekday outside 1..7.
        const int16_t kept = c.weekday >= 1 && c.weekday <= 7 ? c.weekday : 0;
        EXPECT_EQ(report.record().birthTime.weekday, kept);
    }
}

TEST(ChartReportTest, HeaderWithTheShippedCountriesTableIntoATextWindow) {
    Options options = FixedOptions();
    // Points the options at the shipped data folder, from which CountryNamesFromTable reads the
    // names; code 33 must give France there too.
    SetFieldText(options.dataDir, std::string(VELMORA_DATA_DIR) + "/");
    TextWindowModel model;
    TextWindowSink window(model);
    ChartReport report(window, FixedChart(), options, CountryNamesFromTable(options));
    report.Header();
    ASSERT_EQ(model.lines().size(), 4u);
    EXPECT_EQ(model.lines()[1], "Lyon 4 France  Friday  6/15/1990 Julian day 2448058.02");
    // The text window stores the empty header line as no value rather than as an empty string.
    EXPECT_FALSE(model.lines()[3].has_value());  // the empty line
}

TEST(ChartReportTest, SiderealAyanamsaGoesThroughTheSignSplit) {
    const Options options = FixedOptions();
    struct Case {
        double ayanamsa;
        const char* line;
    } const cases[] = {
        {33.2, "Ayanamsa :   3.12\tPlacidus"},  // 3 degrees 12 minutes past the start of Taurus
        // A year typed as -1 is read as 65535: T = 635.38, ayanamsa 907.67, which is 7.67
        // beyond the last multiple of 30 (7 degrees 40 minutes).
        {907.67, "Ayanamsa :   7.40\tPlacidus"},
        // Before the year 285 the ayanamsa is negative: -0.9999 has -59.994 minutes, which
        // round to -60 and stay, as only minutes above 59 are capped.
        {-0.9999, "Ayanamsa :  -0.60\tPlacidus"},
    };
    for (const Case& c : cases) {
        ChartRecord record = FixedChart();
        record.ayanamsa = c.ayanamsa;
        // House system 0 prints as Placidus on this line, while FixedChart's own system prints as
        // Equal.
        record.houseSystem = 0;
        LineList window;
        ChartReport report(window, record, options);
        report.ChartListing();
        // Only the first line, which carries the ayanamsa, is checked.
        EXPECT_EQ(window.lines()[0], c.line) << c.ayanamsa;
    }
}

TEST(ChartReportTest, FictivePoints) {
    const Options options = FixedOptions();
    LineList window;
    ChartReport report(window, FixedChart(), options);
    report.FictivePoints();
    // Node 310 + 180; Moon 100 + ascendant 180 - Sun 84.5; Sun + ascendant - Moon.
    const std::vector<std::string> expected = {"Lunar Node south\tLeo\t10.00",
                                               "The part of chance\tLibra \t15.30",
                                               "The part of the mind\tVirgo \t14.30", ""};
    // Worked through: 310 + 180 = 490, less 360 is 130, which is 10 into Leo. 100 + 180 - 84.5 =
    // 195.5, which is 15.5 into Libra. 84.5 + 180 - 100 = 164.5, which is 14.5 into Virgo. Each
    // prints as degrees and minutes.
    EXPECT_EQ(window.lines(), expected);
}

TEST(ChartReportTest, AspectsWithTotalsOnScreen) {
    const Options options = FixedOptions();
    LineList window;
    ChartReport report(window, FixedChart(), options);
    report.Aspects();
    // On screen the three totals each follow a tab and are right-aligned in seven places, in the
    // order positive, negative, then global.
    const std::vector<std::string> expected =
        Concat({kAspectRows, {"\t    304\t    -60\t    244", ""}});
    EXPECT_EQ(window.lines(), expected);
}

TEST(ChartReportTest, NoAspectsGiveAZeroTotalsLine) {
    Options options = FixedOptions();
    // With aspectKinds 0 no row is written, but the totals line still is, all zero.
    options.aspectKinds = 0;
    LineList window;
    ChartReport report(window, FixedChart(), options);
    report.Aspects();
    const std::vector<std::string> expected = {"\t      0\t      0\t      0", ""};
    EXPECT_EQ(window.lines(), expected);
}

TEST(ChartReportTest, AspectRowDistanceAndStrength) {
    // Degrees and minutes straight from the two-decimal rounding: no carry, no cap.
    struct Case {
        float distance;
        float strength;
        const char* screen;
        const char* paper;
    };
    // The last argument of AspectRow sets the strength width, four places on screen and five on
    // paper. So 12 gets two blanks on screen and three on paper, while -12345 is wider than both
    // and prints whole. The distances 2.5, 2.999 and 10.75 give 2.30, 2.60 and 10.45, and -0.4
    // keeps its sign as -0.
    const Case cases[] = {
        {2.5f, 12.4f, "Sun\tSquare\tMidheavn\t 2.30\t  12", "Sun\tSquare\tMidheavn\t 2.30\t   12"},
        {2.999f, -0.4f, "Sun\tSquare\tMidheavn\t 2.60\t  -0",
         "Sun\tSquare\tMidheavn\t 2.60\t   -0"},
        {0.0f, 1140.0f, "Sun\tSquare\tMidheavn\t 0.00\t1140",
         "Sun\tSquare\tMidheavn\t 0.00\t 1140"},
        {10.75f, -12345.f, "Sun\tSquare\tMidheavn\t10.45\t-12345",
         "Sun\tSquare\tMidheavn\t10.45\t-12345"},
    };
    for (const Case& c : cases) {
        // Kind 3 prints as Square between the Sun and the midheaven.
        const AspectEntry entry{kSun, kMidheaven, 3, c.distance, c.strength};
        EXPECT_EQ(AspectRow(entry, 4), c.screen);
        EXPECT_EQ(AspectRow(entry, 5), c.paper);
    }
}

TEST(ChartReportTest, TotalsRoundHalfToEvenAndCountZeroAsNegative) {
    struct Case {
        std::vector<float> strengths;
        int positive;
        int negative;
    };
    // Halves round to even: 0.5, 2.5 and 1.5 give 0, 2 and 2, so 4. In the third case -0.5 rounds
    // to 0, -1.5 and -2.5 to -2 each, giving -4, and 3.6 gives 4.
    const Case cases[] = {
        {{0.5f, 2.5f, 1.5f}, 4, 0},  // 0 + 2 + 2
        {{-0.4f, 0.0f}, 0, 0},
        {{-0.5f, -1.5f, -2.5f, 3.6f}, 4, -4},
        {{0.4f}, 0, 0},  // positive, but rounds to nothing
    };
    for (const Case& c : cases) {
        AspectTotals totals;
        for (float s : c.strengths) totals.Add(s);
        EXPECT_EQ(totals.positive, c.positive);
        EXPECT_EQ(totals.negative, c.negative);
        // Global is the sum of the two totals in every case.
        EXPECT_EQ(totals.Global(), c.positive + c.negative);
    }
}

TEST(ChartReportTest, ModifyRecomputesWithTheOptionsSettingsOnlyWhenAccepted) {
    Options options = FixedOptions();
    options.zodiac = 1;
    options.houseSystem = 1;
    ChartRecord record = FixedChart();
    LineList window;
    ChartReport report(window, record, options);

    // A callback that returns false reports no change and leaves the record exactly as it was.
    EXPECT_FALSE(report.Modify([](ChartRecord& r) {
        r.birthTime.year = 2001;
        return false;
    }));
    EXPECT_EQ(report.record(), record);

    EXPECT_TRUE(report.Modify([](ChartRecord& r) {
        r.birthTime.year = 2001;
        return true;
    }));
    ChartRecord expected = record;
    expected.birthTime.year = 2001;
    // Options zodiac 1 shows up as the record's sidereal flag, and the options' house system
    // replaces the chart's own.
    expected.sidereal = 1;
    expected.houseSystem = 1;
    // Recomputing the expected record makes the comparison cover every derived value, not just the
    // edited year.
    ComputeChart(expected);
    EXPECT_EQ(report.record(), expected);
}

TEST(PrintReportTest, HeaderFollowsPrintHeader) {
    Options options = FixedOptions();
    for (int16_t printHeader : {0, 1}) {
        options.printHeader = printHeader;
        PrintReport report(FixedChart(), options, France);
        report.Header();
        std::vector<PrintLine> expected;
        // With printHeader 1 the person line is left out. Empty header lines become default
        // PrintLines, and the others carry no tab stops.
        for (size_t i = printHeader == 0 ? 0 : 1; i < kHeader.size(); ++i)
            expected.push_back(kHeader[i].empty() ? PrintLine{} : PrintLine{kHeader[i], 0, {}});
        EXPECT_EQ(report.lines(), expected) << "printHeader " << printHeader;
    }
    // Paper leaves the record's weekday alone.
    ChartRecord record = FixedChart();
    record.birthTime.weekday = 9;
    PrintReport report(record, options);
    report.Header();
    // No country lookup was passed, so the name is missing. The weekday 9 is left out of the line
    // while the record keeps it.
    EXPECT_EQ(report.lines()[0].text, "Lyon 4     6/15/1990 Julian day 2448058.02");
    EXPECT_EQ(report.record().birthTime.weekday, 9);
}

// A precise chart's header, on screen and on paper, says how it was made; the classic header
// above has no such line.
TEST(ChartReportTest, PreciseHeaderNamesTheEphemeris) {
    Options options = FixedOptions();
    options.side.ephemeris = {EphemerisKind::kPrecise, NodeKind::kTrue, kKoch};
    const std::string line = "Ephemeris: Precise (Swiss Ephemeris), true node, houses Koch";
    LineList window;
    ChartReport screen(window, FixedChart(), options, France);
    screen.Header();
    // The precise ephemeris adds a fourth line saying how the chart was made, which pushes the
    // empty line to fifth place.
    EXPECT_EQ(window.lines(), Concat({{kHeader[0], kHeader[1], kHeader[2], line, ""}}));

    PrintReport paper(FixedChart(), options, France);
    paper.Header();
    ASSERT_EQ(paper.lines().size(), 5u);
    EXPECT_EQ(paper.lines()[3], (PrintLine{line, 0, {}}));
    EXPECT_EQ(paper.lines()[4], PrintLine{});
}

TEST(PrintReportTest, ChartListingWithItsTabStops) {
    const Options options = FixedOptions();
    PrintReport report(FixedChart(), options);
    report.ChartListing();

    // Position rows use five tab stops, with the sixth slot zero. The title line uses all six,
    // ending at 65.
    const TabStopArray positions{11, 23, 35, 41, 54, 0};
    std::vector<PrintLine> expected;
    expected.push_back({"Chart of Durand Marie test", 6, {11, 23, 35, 41, 54, 65}});
    expected.push_back({});
    expected.push_back({"Ayanamsa :   0.00\tEqual", 5, positions});
    expected.push_back({});
    for (const std::string& row : kPositionRows) expected.push_back({row, 5, positions});
    expected.push_back({});
    for (const std::string& row : kTallyRows) expected.push_back({row, 3, {18, 24, 42, 0, 0, 0}});
    expected.push_back({});
    // Sun beside Jupiter, Moon beside Saturn ... Mars beside Pluto.
    for (const char* row : {"Sun\tin IX\tJupiter\tin XI", "Moon\tin MH\tSaturn\tin IV",
                            "Mercury\tin IX\tUranus\tin IV", "Venus\tin VIII \tNeptune\tin IV",
                            "Mars\tin VI\tPluto\tin II"})
        expected.push_back({row, 3, {9, 24, 33, 0, 0, 0}});
    // Two empty lines close the paper listing, where the screen listing has one.
    expected.push_back({});
    expected.push_back({});
    EXPECT_EQ(report.lines(), expected);
}

TEST(PrintReportTest, AspectsWithLabelledTotals) {
    const Options options = FixedOptions();
    PrintReport report(FixedChart(), options);
    report.AspectLines();  // no list outside Aspects: nothing
    EXPECT_TRUE(report.lines().empty());

    // Aspects writes a title, the rows with a five-place strength, three labelled totals with two
    // tab stops each, and then two empty lines.
    report.Aspects();
    const TabStopArray rows{9, 23, 34, 40, 0, 0};
    const TabStopArray totals{12, 40, 0, 0, 0, 0};
    const std::vector<PrintLine> expected = {
        {"Aspects of Durand Marie test", 0, {}},
        {},
        {"Sun\tSquare\tMars\t 5.00\t  -60", 4, rows},
        {"Moon\tSextile  \tVenus\t 5.60\t  180", 4, rows},
        {"Venus\tTrigone  \tSaturn\t 4.00\t  124", 4, rows},
        {"\tTotal of positive aspects\t  304", 2, totals},
        {"\tTotal of negative aspects\t  -60", 2, totals},
        {"\tGlobal total\t  244", 2, totals},
        {},
        {},
    };
    EXPECT_EQ(report.lines(), expected);

    // The list is gone again once Aspects has returned.
    report.AspectLines();
    // Nothing is added, so the count still matches the list above.
    EXPECT_EQ(report.lines().size(), expected.size());
}

TEST(PrintReportTest, AddTextLineStoresAnEmptyTextAsNone) {
    const Options options = FixedOptions();
    PrintReport report(FixedChart(), options);
    // An empty text is stored as no value while its tab count stays 2. AddEmptyLine gives a line
    // equal to the default PrintLine.
    report.AddTextLine("", 2, {12, 40, 0, 0, 0, 0});
    report.AddEmptyLine();
    ASSERT_EQ(report.lines().size(), 2u);
    EXPECT_FALSE(report.lines()[0].text.has_value());
    EXPECT_EQ(report.lines()[0].tabCount, 2);
    EXPECT_EQ(report.lines()[1], PrintLine{});
}

}  // namespace
}  // namespace velmora
