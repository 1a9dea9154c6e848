/*
 * Tests house placement, fictive points and sign tallies, all computed from the point array of a
 * ChartRecord. Each test fills only the points a function reads: bodies at 1..12 and, through
 * WithCusps, cusps I..XII at 13..24. It then compares the results of HousePositions,
 * FictivePointLongitudes and TallySigns, and checks the label and name lookups by index, including
 * one index past the end. The cases cover the wrap at 0 Aries, a longitude exactly on a cusp, a
 * NaN longitude, sums that pass 360, and a double that becomes 360 as a float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/DerivedPoints.h"

namespace velmora {
namespace {

// Cusps I..XII into point 13..24.
ChartRecord WithCusps(const std::array<double, 12>& cusps) {
    ChartRecord record;
    for (int h = 0; h < 12; ++h) record.calc.point[13 + h] = cusps[h];
    return record;
}

TEST(DerivedPointsTest, HousePositionsAroundTheWrap) {
    struct Case {
        const char* name;
        std::array<double, 12> cusps;
        double longitude;
        int house;
    };
    // Cusp XII at 330 and cusp I at 10: house 12 contains 0 Aries.
    const std::array<double, 12> twelfthWraps = {10,  40,  70,  100, 130, 160,
                                                 190, 220, 250, 280, 310, 330};
    // House 3 contains 0 Aries.
    const std::array<double, 12> thirdWraps = {300, 320, 350, 20,  50,  90,
                                               120, 140, 170, 200, 230, 270};
    const Case cases[] = {
        {"5 in house 12", twelfthWraps, 5, 12},
        {"340 in house 12", twelfthWraps, 340, 12},
        {"0 in house 12", twelfthWraps, 0, 12},
        {"on cusp I", twelfthWraps, 10, 1},
        {"on cusp IV", twelfthWraps, 100, 4},
        {"just before cusp XII", twelfthWraps, 329.99, 11},
        {"on cusp XII", twelfthWraps, 330, 12},
        {"355 in house 3", thirdWraps, 355, 3},
        {"10 in house 3", thirdWraps, 10, 3},
        {"on cusp IV after the wrap", thirdWraps, 20, 4},
        {"house 12 before the wrap", thirdWraps, 285, 12},
        {"on cusp I", thirdWraps, 300, 1},
    };
    for (const Case& c : cases) {
        ChartRecord record = WithCusps(c.cusps);
        // Only body 7 moves between cases, and its house is read from the result at the same point
        // index.
        record.calc.point[7] = c.longitude;
        EXPECT_EQ(HousePositions(record)[7], c.house) << c.name;
    }
}

TEST(DerivedPointsTest, EveryBodyGetsAHouseAndDamagedValuesGetNone) {
    ChartRecord record = WithCusps({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 330});
    // Body p sits 15 degrees past cusp p, for example 345 lies between 330 and 10, so body p lands
    // in house p. Slot 0 of the result is expected to be 0.
    for (int p = 1; p <= 12; ++p) record.calc.point[p] = 30.0 * p - 15.0;  // 15, 45, .. 345
    const HousePositionArray houses = HousePositions(record);
    const HousePositionArray expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(houses, expected);

    // A NaN longitude gets house 0 rather than any of 1..12.
    record.calc.point[2] = std::nan("");
    EXPECT_EQ(HousePositions(record)[2], 0);
}

TEST(DerivedPointsTest, FictivePoints) {
    ChartRecord record;
    record.calc.point[1] = 280;    // Sun
    record.calc.point[2] = 223.3;  // Moon
    record.calc.point[13] = 11.4;  // ascendant
    record.calc.point[12] = 200;   // node
    // The south node is node + 180, so 200 gives 20. The part of chance is ascendant + Moon - Sun:
    // 11.4 + 223.3 - 280 = -45.3, which becomes 314.7. The part of mind is ascendant + Sun - Moon:
    // 11.4 + 280 - 223.3 = 68.1.
    FictivePointArray fictive = FictivePointLongitudes(record);
    EXPECT_NEAR(fictive[kSouthNode], 20.0, 1e-4);
    EXPECT_NEAR(fictive[kPartOfChance], 314.7, 1e-4);
    EXPECT_NEAR(fictive[kPartOfMind], 68.1, 1e-4);

    record.calc.point[12] = 123.9;
    record.calc.point[1] = 10;
    record.calc.point[2] = 350;
    record.calc.point[13] = 359;
    fictive = FictivePointLongitudes(record);
    EXPECT_NEAR(fictive[kSouthNode], 303.9, 1e-4);
    EXPECT_NEAR(fictive[kPartOfChance], 339.0, 1e-4);  // 699 reduced once
    EXPECT_NEAR(fictive[kPartOfMind], 19.0, 1e-4);     // 19 exactly

    // Indices 0..2 name the three fictive points; index 3 gives an empty string.
    EXPECT_EQ(FictivePointName(0), "Lunar Node south");
    EXPECT_EQ(FictivePointName(1), "The part of chance");
    EXPECT_EQ(FictivePointName(2), "The part of the mind");
    EXPECT_EQ(FictivePointName(3), "");
}

TEST(DerivedPointsTest, TallySignsCountsTheTenBodiesOnly) {
    ChartRecord record;
    // Sun Aries, Moon Taurus, .. Pluto Capricorn; Lilith, the node and the cusps in
    // Aquarius and Pisces must not count.
    for (int p = 1; p <= 10; ++p) record.calc.point[p] = 30.0 * (p - 1) + 0.5;
    record.calc.point[11] = 305;
    record.calc.point[12] = 335;
    for (int p = 13; p <= 24; ++p) record.calc.point[p] = 340;
    SignTally expected;
    // The order is masculine, feminine, cardinal, fixed, mutable, fire, earth, air, water. Signs
    // 1..10 give odd 1,3,5,7,9 = 5; cardinal 1,4,7,10 = 4; fixed 2,5,8 = 3; fire 1,5,9 = 3; earth
    // 2,6,10 = 3; air 3,7 = 2; water 4,8 = 2.
    expected.count = {5, 5, 4, 3, 3, 3, 3, 2, 2};
    EXPECT_EQ(TallySigns(record), expected);

    // All ten in Pisces: feminine, mutable, water.
    for (int p = 1; p <= 10; ++p) record.calc.point[p] = 359.99;
    expected.count = {0, 10, 0, 0, 10, 0, 0, 0, 10};
    EXPECT_EQ(TallySigns(record), expected);

    // A double a hair below 360 is 360 as a single, sign 13: odd, so masculine, but in none
    // of the quality and element lists.
    for (int p = 1; p <= 10; ++p) record.calc.point[p] = 359.999999;
    expected.count = {10, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(TallySigns(record), expected);
}

// Every point 1..24 gets a random longitude, so each sum coming to exactly ten shows that only
// bodies 1..10 are counted, once per group. The fixed seed makes the 200 rounds the same on every
// run.
TEST(DerivedPointsTest, TallySumsAreAlwaysTen) {
    std::mt19937 random(42);
    std::uniform_real_distribution<double> longitude(0.0, 360.0);
    for (int round = 0; round < 200; ++round) {
        ChartRecord record;
        for (int p = 1; p <= 24; ++p) record.calc.point[p] = longitude(random);
        const auto& n = TallySigns(record).count;
        EXPECT_EQ(n[kMasculine] + n[kFeminine], 10);
        EXPECT_EQ(n[kCardinal] + n[kFixed] + n[kMutable], 10);
        EXPECT_EQ(n[kFire] + n[kEarth] + n[kAir] + n[kWater], 10);
    }
}

TEST(DerivedPointsTest, TallyLabels) {
    // The trailing spaces are part of the expected labels and must match exactly.
    const char* labels[] = {"masculine", "feminine",  "cardinals", "fixed  ", "mutable",
                            "of fire",   "of earth ", "of air ",   "of water"};
    for (int i = 0; i < kSignTallyCount; ++i) EXPECT_EQ(SignTallyLabel(i), labels[i]);
    EXPECT_EQ(SignTallyLabel(9), "");
    // Joining kSignTallyWord with a label must give a heading, so the word carries its own
    // trailing space.
    EXPECT_EQ(std::string(kSignTallyWord) + std::string(SignTallyLabel(kFire)), "Signs of fire");
}

}  // namespace
}  // namespace velmora
