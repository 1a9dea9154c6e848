#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Aspects.h"
#include "engine/ChartEngine.h"
#include "engine/DerivedPoints.h"

namespace velmora {
namespace {

// 2000 January 1, 12:00 UT at longitude 0, latitude 0, tropical, Placidus: Sun 280.38,
// Moon 223.32, Mercury 271.91, Venus 241.58, Mars 327.97, Jupiter 25.32, Saturn 40.35,
// Uranus 314.83, Neptune 303.19, Pluto 251.63, node 123.90, cusp I 11.38, cusp X 279.61.
ChartRecord Epoch2000() {
    ChartRecord record;
    record.birthTime.year = 2000;
    record.birthTime.month = 1;
    record.birthTime.day = 1;
    record.birthTime.hour = 12;
    ComputeChart(record);
    return record;
}

TEST(AspectsChartTest, AspectsAndDerivedPointsOfAComputedChart) {
    const ChartRecord chart = Epoch2000();
    AspectSettings settings;
    settings.aspectKinds = 5;
    for (int p = 1; p <= 24; ++p) settings.pointAspected[p] = (p <= 10 || p == 13 || p == 22);
    for (auto& row : settings.orbs) row = {10, 4, 6, 8, 9, 2, 2, 2, 2, 2};

    AspectList list;
    BuildAspectList(chart, settings, list);
    ComputeStrengths(chart, settings, list);
    auto find = [&](int first, int second, int kind) -> const AspectEntry* {
        const auto it = std::find_if(list.begin(), list.end(), [&](const AspectEntry& e) {
            return e.first == first && e.second == second && e.kind == kind;
        });
        return it == list.end() ? nullptr : &*it;
    };
    // Sun - Moon 57.06: sextile 2.94 off. Sun in Capricorn (none), Moon in Scorpio (x 0.5).
    const AspectEntry* sunMoon = find(1, 2, 2);
    ASSERT_NE(sunMoon, nullptr);
    EXPECT_NEAR(sunMoon->distance, 2.94, 0.02);
    EXPECT_NEAR(sunMoon->strength, 10 * (1 - 2.94 / 4) * 19 * 2 * 0.5, 1.0);
    // Sun - Mercury 8.47: a conjunction within 10.
    const AspectEntry* sunMercury = find(1, 3, 1);
    ASSERT_NE(sunMercury, nullptr);
    EXPECT_NEAR(sunMercury->distance, 8.47, 0.02);
    // Sun - midheaven 0.77 apart: conjunction with the ascendant's orb of 10.
    const AspectEntry* sunMidheaven = find(1, 22, 1);
    ASSERT_NE(sunMidheaven, nullptr);
    EXPECT_NEAR(sunMidheaven->distance, 0.77, 0.02);
    // Jupiter - Saturn 15.03 apart: no major aspect.
    for (int kind = 1; kind <= 5; ++kind) EXPECT_EQ(find(6, 7, kind), nullptr) << kind;

    const FictivePointArray fictive = FictivePointLongitudes(chart);
    EXPECT_NEAR(fictive[kSouthNode], 303.90, 0.01);
    EXPECT_NEAR(fictive[kPartOfChance], 314.32, 0.02);
    EXPECT_NEAR(fictive[kPartOfMind], 68.44, 0.02);

    // Jupiter at 25.32 stands in house 1, after the ascendant at 11.38; the Sun, just past
    // the midheaven at 279.61, in house 10.
    const HousePositionArray houses = HousePositions(chart);
    EXPECT_EQ(houses[kJupiter], 1);
    EXPECT_EQ(houses[kSun], 10);

    const SignTally tally = TallySigns(chart);
    EXPECT_EQ(tally.count[kEarth], 3) << "Sun, Mercury in Capricorn; Saturn in Taurus";
}

}  // namespace
}  // namespace velmora
