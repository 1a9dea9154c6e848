/*
 * Tests the report builders that write lines to a LineSink, along with the class-code keys used to
 * look up analysis texts. The fixture gives each test a fresh temporary folder and default
 * options, with every analysis file pointing at a missing file. UseTexts then installs a .ENG file
 * whose blocks are separated by backslashes and begin with a key. Lines collects a builder's
 * output through a LineList so that single rows can be matched.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "SecondChartFixture.h"
#include "charts/CivilMinutes.h"
#include "secondchart/ClassicPositions.h"
#include "secondchart/SecondChartReports.h"
#include "secondchart/SecondChartTexts.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class SecondChartReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Short: the options hold analysis paths of at most 79 characters.
        static int count = 0;
        // The process id and a counter keep folders apart across processes and tests, while
        // keeping the path short.
        folder = fs::temp_directory_path() /
                 ("vsc" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::remove_all(folder);
        fs::create_directories(folder);
        SetDefaults(options, folder.string());
        // Until a test calls UseTexts, every report takes its no-texts path.
        for (auto& file : options.analysisFiles) SetFieldText(file, (folder / "none").string());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Writes "<name>.ENG" in the folder and makes it the analysis file of that entry.
    void UseTexts(int index, const std::string& name, const std::string& content) {
        std::ofstream((folder / (name + ".ENG")).string(), std::ios::binary) << content;
        // The path is stored without ".ENG", and the report adds the extension, as the notice
        // checked at 575 shows.
        SetFieldText(options.analysisFiles[static_cast<std::size_t>(index)],
                     (folder / name).string());
    }

    std::vector<std::string> Lines(const std::function<void(LineSink&)>& build) {
        LineList list;
        build(list);
        return list.lines();
    }

    fs::path folder;
    Options options;
};

TEST(SecondChartKeysTest, ClassCodesFollowTheAspectKind) {
    struct Case {
        const char* name;
        std::string key;
        const char* expected;
    };
    // Quincunx (kind 10) and sesquiquadrate (kind 9) for the same pair differ only in the last
    // field, 5 against 6, which matches the harmonious and tense classes.
    const Case cases[] = {
        {"Saturn conjunct the Sun", TransitKey(kSaturn, kSun, 1), "5.7.1"},
        {"Jupiter trine the Ascendant", TransitKey(kJupiter, kAscendant, 4), "5.6.38"},
        {"Pluto square the Midheaven", TransitKey(kPluto, kMidheaven, 3), "5.10.66"},
        {"quincunx is harmonious", TransitKey(kMars, kMoon, 10), "5.5.5"},
        {"sesquiquadrate is tense", TransitKey(kMars, kMoon, 9), "5.5.6"},
        {"first Sun harmonious to second Moon", ComparisonKey(kSun, kMoon, 2), "6.1.5"},
        {"longest key", ComparisonKey(kNorthNode, 24, 5), "6.12.72"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, c.expected) << c.name;
}

TEST_F(SecondChartReportsTest, ExactTransitsCarryTheirTextsAndMissingTextsSayOnce) {
    const ChartRecord natal = ComputedChart({1980, 1, 1, 12, 0, 0});
    ChartRecord place = natal;
    place.birthTime = {2021, 3, 1, 15, 30, 0};
    SetFieldText(place.locality, "Paris");
    // 359.5 is printed as Pis 29.30 and 0.3 as Ari 0.18, in degrees and minutes of the sign. The
    // retrograde Mars row gets an R.
    std::vector<TransitEvent> events = {
        {MinutesOf({2021, 3, 19, 16, 55, 0}), kSun, kSun, 1, TransitMoment::Begins, 359.5, false},
        {MinutesOf({2021, 3, 20, 16, 55, 0}), kSun, kSun, 1, TransitMoment::Exact, 0.3, false},
        {MinutesOf({2021, 3, 20, 18, 0, 0}), kMars, kMoon, 5, TransitMoment::Exact, 75.25, true},
    };
    const TransitsReportInput input{natal, place, 1, events, "Classic"};
    const std::vector<std::string> expectedEvents = {
        "03/19/2021 16:55\tSun Pis 29.30\tConjunction \tSun\tbegins",
        "03/20/2021 16:55\tSun Ari  0.18\tConjunction \tSun\texact",
    };

    const auto missing = Lines([&](LineSink& out) { TransitsReport(out, input, options); });
    // The missing-texts notice appears once, before the three event rows, and is not repeated per
    // event.
    ASSERT_EQ(missing.size(), 4u + 2 + 1 + 3);
    EXPECT_EQ(missing[4], "Transits from 03/01/2021 for 1 month at Paris, Classic ephemeris");
    EXPECT_EQ(missing[6],
              "No analysis texts: " + (folder / "none").string() + ".ENG cannot be read.");
    EXPECT_EQ(missing[7], expectedEvents[0]);
    EXPECT_EQ(missing[8], expectedEvents[1]);
    EXPECT_EQ(missing[9], "03/20/2021 18:00\tMars Gem 15.15 R\tOpposition  \tMoon\texact");

    // The Sun's conjunction has a text, the Mars opposition none; a man's chart keeps the
    // first part of a block.
    UseTexts(kTransitTexts, "transit", "\\5.1.1 New year {him|her}.\\5.5.3 other key\\");
    const auto texts = Lines([&](LineSink& out) { TransitsReport(out, input, options); });
    ASSERT_EQ(texts.size(), 4u + 2 + 3 + 1);
    EXPECT_EQ(texts[6], expectedEvents[0]);
    EXPECT_EQ(texts[7], expectedEvents[1]);
    // The text follows the Exact row and is not repeated under Begins.
    EXPECT_EQ(texts[8], "New year him.");
    EXPECT_EQ(texts[9].substr(0, 16), "03/20/2021 18:00");
}

TEST_F(SecondChartReportsTest, ComparisonListsAspectsTotalsAndTexts) {
    const ChartRecord natal = ComputedChart({1980, 1, 1, 12, 0, 0});
    const ChartRecord day = ComputedChart({2026, 3, 2, 9, 0, 0});
    const CrossAspectList aspects = FindCrossAspects(day, natal, AspectSettingsOf(options));
    ASSERT_FALSE(aspects.empty());
    // Picked by absolute strength, and its text is keyed with TransitKey even in the
    // compare-to-day report.
    const CrossAspect& strongest = *std::max_element(
        aspects.begin(), aspects.end(),
        [](const auto& a, const auto& b) { return std::fabs(a.strength) < std::fabs(b.strength); });
    UseTexts(kCompareToDayTexts, "day",
             "\\" + TransitKey(strongest.first, strongest.second, strongest.kind) + " Strong.\\");
    const auto lines = Lines([&](LineSink& out) {
        ComparisonReport(out, natal, day, "Compare to day", kCompareToDayTexts, options);
    });
    const auto at = [&](const std::string& text) {
        // Gives lines.size() when the text is absent.
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    for (const CrossAspect& a : aspects) EXPECT_LT(at(CrossAspectRow(a)), lines.size());
    const auto totals = at(TotalsRow(TotalsOf(aspects)));
    ASSERT_LT(totals, lines.size());
    const auto text = at("Strong.");
    ASSERT_LT(text, lines.size());
    EXPECT_GT(text, totals);
}

TEST_F(SecondChartReportsTest, CompareTwoChartsGridCellsMatchTheAspects) {
    // Sex 0 selects the second alternative of each {A|B} block.
    const ChartRecord first = ComputedChart({1980, 1, 1, 12, 0, 0}, 0.0, 0);
    const ChartRecord second = ComputedChart({1978, 7, 9, 4, 20, 0});
    // The first chart is a woman's: the second part of a block.
    UseTexts(kCompareTwoChartsTexts, "comptwo",
             "\\6.1.1 {A|B}\\6.1.2 {A|B}\\6.1.3 {A|B}\\6.1.4 {A|B}\\6.1.5 {A|B}\\6.1.6 {A|B}");
    const auto lines =
        Lines([&](LineSink& out) { CompareTwoChartsReport(out, first, second, options); });
    // Row "Sun" of the grid: the Sun's aspects to each point of the second chart.
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("Sun\t", 0) == 0; });
    ASSERT_NE(row, lines.end());
    const CrossAspectList aspects = FindCrossAspects(first, second, AspectSettingsOf(options));
    int cells = 0;
    for (const CrossAspect& a : aspects) cells += a.first == kSun;
    // Relies on each aspect cell in the row holding exactly one space.
    EXPECT_EQ(std::count(row->begin(), row->end(), ' '), cells);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A"), 0);
}

}  // namespace
}  // namespace velmora
