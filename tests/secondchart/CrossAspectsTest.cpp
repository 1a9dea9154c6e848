#include <gtest/gtest.h>

#include <algorithm>

#include "SecondChartFixture.h"
#include "engine/TimeScales.h"
#include "secondchart/CrossAspects.h"

namespace velmora {
namespace {

bool Contains(const CrossAspectList& list, int first, int second, int kind) {
    return std::any_of(list.begin(), list.end(), [&](const CrossAspect& a) {
        return a.first == first && a.second == second && a.kind == kind;
    });
}

// A chart set against itself meets every natal aspect twice, once from each chart, with the
// natal search's kind, distance and strength (dignities included).
TEST(CrossAspectsTest, AChartAgainstItselfRepeatsItsNatalAspects) {
    const AspectSettings settings = DefaultAspectSettings();
    for (const DateTimeBlock birth :
         {DateTimeBlock{1962, 7, 4, 3, 15, 0}, DateTimeBlock{1987, 11, 23, 18, 40, 0},
          DateTimeBlock{2003, 2, 9, 9, 5, 0}}) {
        const ChartRecord chart = ComputedChart(birth);
        AspectList natal;
        BuildAspectList(chart, settings, natal);
        ComputeStrengths(chart, settings, natal);
        const CrossAspectList cross = FindCrossAspects(chart, chart, settings);
        ASSERT_FALSE(natal.empty());
        for (const AspectEntry& entry : natal) {
            for (const auto& [a, b] :
                 {std::pair{entry.first, entry.second}, std::pair{entry.second, entry.first}}) {
                const auto found = std::find_if(cross.begin(), cross.end(), [&](const auto& c) {
                    return c.first == a && c.second == b && c.kind == entry.kind;
                });
                ASSERT_NE(found, cross.end()) << birth.year << " " << int(a) << "-" << int(b);
                EXPECT_EQ(found->distance, entry.distance);
                EXPECT_EQ(found->strength, entry.strength);
            }
        }
        // Besides those, only a point meeting itself: conjunctions at distance 0.
        for (const CrossAspect& c : cross) {
            if (c.first != c.second) continue;
            EXPECT_EQ(c.kind, 1);
            EXPECT_EQ(c.distance, 0.0f);
        }
        EXPECT_EQ(cross.size(), 2 * natal.size() + 10);  // Sun .. Pluto; cusps never lead a pair
    }
}

// Hand-placed points, so each case shows one rule of the pairing.
TEST(CrossAspectsTest, PairsAreFormedAndWeighedAsInTheNatalSearch) {
    AspectSettings settings = DefaultAspectSettings();
    settings.pointAspected.fill(1);
    ChartRecord first;
    ChartRecord second;
    first.calc.point.fill(300.0);
    second.calc.point.fill(200.0);
    first.calc.point[kSun] = 10.0;        // Aries: the Sun raised, x 1.3
    second.calc.point[kSun] = 10.0;       // exact Sun-Sun
    first.calc.point[kNorthNode] = 50.0;  // node to node never forms
    second.calc.point[kNorthNode] = 50.0;
    first.calc.point[kAscendant] = 100.0;  // cusp to cusp never forms
    second.calc.point[kAscendant] = 100.0;
    second.calc.point[kMoon] = 100.5;      // Ascendant of the first to the Moon of the second
    second.calc.point[kMars] = 190.0 + 2;  // Mars opposite the first's Sun, 2 degrees out

    const CrossAspectList list = FindCrossAspects(first, second, settings);
    EXPECT_TRUE(Contains(list, kSun, kSun, 1));
    EXPECT_FALSE(Contains(list, kNorthNode, kNorthNode, 1));
    EXPECT_FALSE(Contains(list, kAscendant, kAscendant, 1));
    EXPECT_TRUE(Contains(list, kAscendant, kMoon, 1));
    EXPECT_TRUE(Contains(list, kSun, kMars, 5));

    for (const CrossAspect& c : list) {
        const int low = std::min(c.first, c.second);
        const int high = std::max(c.first, c.second);
        float expected = AspectStrength(settings, low, high, c.kind, c.distance);
        const double lowLongitude =
            c.first <= c.second ? first.calc.point[low] : second.calc.point[low];
        const double highLongitude =
            c.first <= c.second ? second.calc.point[high] : first.calc.point[high];
        DignityFactor(low, SignOf(static_cast<float>(lowLongitude)), expected);
        DignityFactor(high, SignOf(static_cast<float>(highLongitude)), expected);
        EXPECT_EQ(c.strength, expected) << int(c.first) << "-" << int(c.second);
    }
    const auto sunSun = std::find_if(list.begin(), list.end(), [](const auto& c) {
        return c.first == kSun && c.second == kSun;
    });
    ASSERT_NE(sunSun, list.end());
    EXPECT_EQ(sunSun->distance, 0.0f);
    // Sun rank 10 twice, exact: 20 x 10 x the conjunction's 4, then each Sun raised in Aries.
    EXPECT_FLOAT_EQ(sunSun->strength, 800.0f * 1.3f * 1.3f);
}

TEST(CrossAspectsTest, AnOrbOfZeroFindsNothingEvenWhenExact) {
    AspectSettings settings = DefaultAspectSettings();
    for (auto& row : settings.orbs) row.fill(0);
    const ChartRecord chart = ComputedChart({1975, 5, 5, 5, 5, 0});
    EXPECT_TRUE(FindCrossAspects(chart, chart, settings).empty());
}

TEST(CrossAspectsTest, TotalsSumRoundedStrengthsBySign) {
    const CrossAspectList list = {
        {1, 1, 1, 0.0f, 800.4f}, {2, 3, 3, 1.0f, -120.6f}, {3, 2, 2, 1.0f, 10.5f}};
    const AspectTotals totals = TotalsOf(list);
    EXPECT_EQ(totals.positive, 810);  // 800 + 10 (10.5 rounds to even)
    EXPECT_EQ(totals.negative, -121);
    EXPECT_EQ(totals.Global(), 689);
}

}  // namespace
}  // namespace velmora
