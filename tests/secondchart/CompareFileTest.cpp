/*
 * Tests comparing one chart against a file of charts. The fixture computes a window chart and five
 * others of alternating sex, and records each one's cross-aspect totals before zeroing its stored
 * points. The tests then check that CompareToCharts lists every chart with those same totals,
 * ordered by falling difference. They also check that each filter keeps a chart at its exact limit
 * and drops it one step beyond, and that AgeOn counts whole years.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "SecondChartFixture.h"
#include "secondchart/CompareFile.h"
#include "secondchart/CrossAspects.h"

namespace velmora {
namespace {

// The totals found before the chart's stored points were zeroed, which are the reference for each
// match.
struct Candidate {
    ChartRecord record;
    int positive;
    int negative;
};

class CompareFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        chart = ComputedChart({1975, 6, 21, 14, 0, 0}, -2.00, 1, "Window");
        const DateTimeBlock births[] = {{1976, 3, 2, 7, 30, 0},
                                        {1980, 9, 14, 20, 15, 0},
                                        {1990, 12, 1, 3, 45, 0},
                                        {1969, 1, 25, 11, 5, 0},
                                        {2001, 5, 17, 16, 50, 0}};
        // Sex alternates 0, 1, 0, 1, 0, so the first candidate is a woman, which the filter cases
        // rely on.
        int16_t sex = 0;
        for (const DateTimeBlock& birth : births) {
            ChartRecord record = ComputedChart(birth, -1.00, sex, "Other");
            sex = static_cast<int16_t>(1 - sex);
            // A damaged stored computation must not count: the comparison computes again.
            const AspectTotals totals = TotalsOf(FindCrossAspects(chart, record, settings));
            // Zeroing after the totals are taken means a match can only agree with them if the
            // comparison computes the points again.
            record.calc.point.fill(0.0);
            file.push_back(record);
            candidates.push_back({record, totals.positive, totals.negative});
        }
    }

    // Filters that let everything through.
    static CompareFileInput Open() {
        // The bounds allow ages 0 to 999, positive at least 0, a negative magnitude up to 100000
        // and a difference at least -100000, so no candidate is dropped.
        CompareFileInput open;
        open.sex = SexSelection::Both;
        open.ageMinimum = 0;
        open.ageMaximum = 999;
        open.pointsPositive = 0;
        open.pointsNegative = 100000;
        open.positiveNegative = -100000;
        return open;
    }

    // Positions in file of the charts that pass the filters, in the order CompareToCharts returns
    // them.
    std::vector<int> Indexes(const CompareFileInput& filters) const {
        std::vector<int> indexes;
        for (const CompareMatch& m : CompareToCharts(chart, file, filters, today, settings))
            indexes.push_back(m.index);
        return indexes;
    }

    AspectSettings settings = DefaultAspectSettings();
    ChartRecord chart;
    std::vector<ChartRecord> file;
    std::vector<Candidate> candidates;
    // A fixed day keeps ages independent of the clock: the first candidate, born 1976-03-02, turns
    // 50 on it.
    DateTimeBlock today{2026, 3, 2, 12, 0, 0};
};

TEST_F(CompareFileTest, ListsEveryChartBestFirstWithItsTotals) {
    const auto matches = CompareToCharts(chart, file, Open(), today, settings);
    ASSERT_EQ(matches.size(), file.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const CompareMatch& m = matches[i];
        const Candidate& c = candidates[m.index];
        EXPECT_EQ(m.positive, c.positive);
        EXPECT_EQ(m.negative, c.negative);
        // For example, positive 30 and negative -12 give a difference of 18.
        EXPECT_EQ(m.difference, c.positive - std::abs(c.negative));
        EXPECT_EQ(m.name, "Other");
        if (i > 0) {
            EXPECT_GE(matches[i - 1].difference, m.difference);
        }
    }
}

// Each threshold is inclusive: the chart at exactly the limit is kept, one point beyond is
// left out. Ages count whole years; the first candidate turns 50 on the day of the test.
TEST_F(CompareFileTest, EachFilterKeepsItsLimitAndDropsBeyondIt) {
    const Candidate& c = candidates[0];
    struct Case {
        const char* name;
        CompareFileInput filters;
        bool kept;
    };
    std::vector<Case> cases;
    // Every case starts from Open and changes one filter, so only that limit can drop the chart.
    auto add = [&](const char* name, auto change, bool kept) {
        CompareFileInput filters = Open();
        change(filters);
        cases.push_back({name, filters, kept});
    };
    add(
        "women only (the first is a woman)", [](auto& f) { f.sex = SexSelection::Woman; }, true);
    add(
        "men only", [](auto& f) { f.sex = SexSelection::Man; }, false);
    add(
        "age minimum at the birthday", [](auto& f) { f.ageMinimum = 50; }, true);
    add(
        "age minimum a year on", [](auto& f) { f.ageMinimum = 51; }, false);
    add(
        "age maximum at the birthday", [](auto& f) { f.ageMaximum = 50; }, true);
    add(
        "age maximum a year before", [](auto& f) { f.ageMaximum = 49; }, false);
    add(
        "positive at its total", [&](auto& f) { f.pointsPositive = c.positive; }, true);
    add(
        "positive above its total", [&](auto& f) { f.pointsPositive = c.positive + 1; }, false);
    // The negative limit is a magnitude: with a total of -12, a limit of 12 keeps the chart and 11
    // drops it.
    add(
        "negative at its magnitude", [&](auto& f) { f.pointsNegative = -c.negative; }, true);
    add(
        "negative below its magnitude", [&](auto& f) { f.pointsNegative = -c.negative - 1; },
        false);
    add(
        "difference at its value", [&](auto& f) { f.positiveNegative = c.positive + c.negative; },
        true);
    add(
        "difference above its value",
        [&](auto& f) { f.positiveNegative = c.positive + c.negative + 1; }, false);
    for (const Case& k : cases) {
        const std::vector<int> indexes = Indexes(k.filters);
        EXPECT_EQ(std::find(indexes.begin(), indexes.end(), 0) != indexes.end(), k.kept) << k.name;
    }
}

TEST(AgeOnTest, CountsWholeYears) {
    struct Case {
        DateTimeBlock birth;
        DateTimeBlock today;
        int age;
    };
    // Born 29 February 2000, the age is still 0 on 28 February 2001 and 1 on 1 March. A birth
    // after today gives a negative age, here -4.
    const Case cases[] = {
        {{2000, 2, 29, 0, 0, 0}, {2001, 2, 28, 0, 0, 0}, 0},
        {{2000, 2, 29, 0, 0, 0}, {2001, 3, 1, 0, 0, 0}, 1},
        {{1950, 12, 31, 0, 0, 0}, {1994, 12, 31, 0, 0, 0}, 44},
        {{2030, 1, 1, 0, 0, 0}, {2026, 1, 1, 0, 0, 0}, -4},
    };
    for (const Case& c : cases) EXPECT_EQ(AgeOn(c.birth, c.today), c.age);
}

}  // namespace
}  // namespace velmora
