#include <gtest/gtest.h>

#include "engine/Aspects.h"

namespace velmora {
namespace {

// The factory settings: kinds 1..5, the ten bodies, the ascendant and the midheaven take
// part, every orb row 10, 4, 6, 8, 9, 2, 2, 2, 2, 2.
AspectSettings DefaultSettings() {
    AspectSettings s;
    s.aspectKinds = 5;
    for (int p = 1; p <= 24; ++p) s.pointAspected[p] = (p <= 10 || p == 13 || p == 22) ? 1 : 0;
    for (auto& row : s.orbs) row = {10, 4, 6, 8, 9, 2, 2, 2, 2, 2};
    return s;
}

// Only the Sun and the Moon take part, so each case looks at one pair.
AspectSettings SunMoonOnly() {
    AspectSettings s = DefaultSettings();
    s.pointAspected = {};
    s.pointAspected[1] = 1;
    s.pointAspected[2] = 1;
    return s;
}

ChartRecord Chart(std::initializer_list<std::pair<int, double>> longitudes) {
    ChartRecord record;
    for (const auto& [point, longitude] : longitudes) record.calc.point[point] = longitude;
    return record;
}

AspectEntry Entry(int first, int second, int kind, float distance) {
    AspectEntry e;
    e.first = static_cast<uint8_t>(first);
    e.second = static_cast<uint8_t>(second);
    e.kind = static_cast<uint8_t>(kind);
    e.distance = distance;
    return e;
}

TEST(AspectsTest, NameTables) {
    EXPECT_EQ(AspectName(1), "Conjunction ");
    EXPECT_EQ(AspectName(2), "Sextile  ");
    EXPECT_EQ(AspectName(4), "Trigone  ");
    EXPECT_EQ(AspectName(5), "Opposition  ");
    EXPECT_EQ(AspectName(7), "Semi-square ");
    EXPECT_EQ(AspectName(8), "Quintile ");
    EXPECT_EQ(AspectName(10), "Quinconce");
    EXPECT_EQ(AspectName(0), "");
    EXPECT_EQ(AspectName(11), "");
    EXPECT_EQ(AspectHeading(1), "Conjun ction");
    EXPECT_EQ(AspectHeading(5), "Oppos ition");
    EXPECT_EQ(AspectHeading(9), "Sexqui-squar");
    EXPECT_EQ(kAspectAngles[1], 0);
    EXPECT_EQ(kAspectAngles[2], 360);
    EXPECT_EQ(kAspectAngles[17], -135);
    EXPECT_EQ(kAspectAngles[20], 150);
}

TEST(AspectsTest, FindsAspectsBetweenOnePair) {
    struct Case {
        const char* name;
        double sun, moon;
        int aspectKinds;
        std::vector<AspectEntry> expected;
    };
    const Case cases[] = {
        // d = -240 folds to 120.
        {"trine from -240", 10, 250, 5, {Entry(1, 2, 4, 0)}},
        // d = 340 folds to 20, outside the conjunction orb of 10.
        {"20 degrees across Aries", 350, 10, 5, {}},
        {"negative trine", 10, 130, 5, {Entry(1, 2, 4, 0)}},
        {"opposition at +180", 270, 90, 5, {Entry(1, 2, 5, 0)}},
        {"opposition at -180", 90, 270, 5, {Entry(1, 2, 5, 0)}},
        {"square off by 3", 0, 273, 5, {Entry(1, 2, 3, 3)}},
        {"semi-sextile needs all kinds", 0, 30, 5, {}},
        {"semi-sextile with all kinds", 0, 30, 10, {Entry(1, 2, 6, 0)}},
        {"more than ten kinds work as ten", 0, 30, 11, {Entry(1, 2, 6, 0)}},
        {"no kinds", 0, 0, 0, {}},
        {"negative kinds", 0, 0, -3, {}},
        // d = -320 folds to 40: inside the semi-sextile orb of 12 and the semi-square orb of
        // 6; both
        // are listed, in the order of the kinds.
        {"overlapping orbs", 0, 320, 10, {Entry(1, 2, 6, 10), Entry(1, 2, 7, 5)}},
    };
    for (const Case& c : cases) {
        AspectSettings settings = SunMoonOnly();
        settings.aspectKinds = c.aspectKinds;
        settings.orbs[0][5] = 12;  // the Sun's semi-sextile and semi-square orbs, for the
        settings.orbs[0][6] = 6;   // overlapping case
        AspectList list{Entry(9, 10, 1, 1)};  // stale content is cleared
        BuildAspectList(Chart({{1, c.sun}, {2, c.moon}}), settings, list);
        EXPECT_EQ(list, c.expected) << c.name;
    }
}

TEST(AspectsTest, TheLargerOrbOfTheTwoRowsCounts) {
    AspectSettings settings = SunMoonOnly();
    settings.orbs[1][0] = 25;  // the Moon's conjunction orb
    AspectList list;
    BuildAspectList(Chart({{1, 350}, {2, 10}}), settings, list);
    EXPECT_EQ(list, AspectList{Entry(1, 2, 1, 20)});

    // An orb of 0 in both rows disables the kind for the pair.
    settings.orbs[0][3] = 0;
    settings.orbs[1][3] = 0;
    BuildAspectList(Chart({{1, 10}, {2, 250}}), settings, list);
    EXPECT_TRUE(list.empty());
}

TEST(AspectsTest, TheOrbTestIsStrict) {
    AspectSettings settings = SunMoonOnly();  // trine orb 8
    AspectList list;
    BuildAspectList(Chart({{1, 112}, {2, 0}}), settings, list);
    EXPECT_TRUE(list.empty()) << "d = 112 is exactly 120 - 8";
    BuildAspectList(Chart({{1, 128}, {2, 0}}), settings, list);
    EXPECT_TRUE(list.empty()) << "d = 128 is exactly 120 + 8";
    BuildAspectList(Chart({{1, 112.01}, {2, 0}}), settings, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, 4);
    EXPECT_NEAR(list[0].distance, 7.99, 1e-4);
}

TEST(AspectsTest, CuspsAboveTheAscendantUseTheAscendantRow) {
    AspectSettings settings = DefaultSettings();
    settings.pointAspected = {};
    settings.pointAspected[1] = 1;
    settings.pointAspected[13] = 1;
    settings.pointAspected[22] = 1;
    settings.orbs[12][0] = 3;  // the ascendant's conjunction orb
    EXPECT_EQ(AspectOrb(settings, 1, 22, 1), 3);
    EXPECT_EQ(AspectOrb(settings, 1, 13, 1), 10) << "the larger of the Sun's and the ascendant's";
    EXPECT_EQ(AspectOrb(settings, 1, 30, 1), 0) << "no such point";

    AspectList list;
    // Sun 5 degrees from both the ascendant and the midheaven (placed on top of each other
    // only for the test): the ascendant pair uses the Sun's 10, the midheaven pair only 3.
    BuildAspectList(Chart({{1, 5}, {13, 0}, {22, 0}}), settings, list);
    EXPECT_EQ(list, AspectList{Entry(1, 13, 1, 5)});
}

TEST(AspectsTest, ScansPairsInOrderAndSkipsPointsNotAspected) {
    AspectSettings settings = DefaultSettings();
    settings.pointAspected[3] = 0;  // Mercury, opposite the Sun, does not take part
    settings.pointAspected[5] = 0;  // nor Mars, on the Sun
    for (int p = 6; p <= 10; ++p) settings.pointAspected[p] = 0;
    const ChartRecord chart =
        Chart({{1, 0}, {2, 92}, {3, 185}, {4, 121}, {5, 0}, {13, 182}, {22, 270}});
    AspectList list;
    BuildAspectList(chart, settings, list);
    // By hand from the separations and the default orbs. The ascendant and the midheaven
    // (square to each other) are never a pair: cusps are not first members.
    const AspectList expected = {
        Entry(1, 2, 3, 2),   // d = -92
        Entry(1, 4, 4, 1),   // d = -121
        Entry(1, 13, 5, 2),  // d = -182 folds to 178
        Entry(1, 22, 3, 0),  // d = -270 folds to 90, with the ascendant's orb
        Entry(2, 13, 3, 0),  // d = -90
        Entry(2, 22, 5, 2),  // d = -178
        Entry(4, 13, 2, 1),  // d = -61
    };
    EXPECT_EQ(list, expected);
}

TEST(AspectsTest, StrengthByKindAndPair) {
    const AspectSettings settings = DefaultSettings();
    struct Case {
        const char* name;
        int first, second, kind;
        float distance;
        float strength;
    };
    const Case cases[] = {
        // Sun and Moon weigh 10 + 9; an exact aspect has exactness 10.
        {"Sun-Moon conjunction", 1, 2, 1, 0, 760},
        {"sextile", 1, 2, 2, 0, 380},
        {"square", 1, 2, 3, 0, -190},
        {"trine", 1, 2, 4, 0, 190},
        {"opposition", 1, 2, 5, 0, -380},
        {"semi-sextile", 1, 2, 6, 0, 95},
        {"semi-square", 1, 2, 7, 0, -95},
        {"quintile", 1, 2, 8, 0, 95},
        {"sesquiquadrate", 1, 2, 9, 0, -95},
        {"quincunx", 1, 2, 10, 0, 95},
        // Exactness 10 * |1 - 2/10| = 8, weight 9 + 4.
        {"Moon-Saturn", 2, 7, 1, 2, 8 * 13 * 4 * -0.7f},
        {"Saturn-Moon", 7, 2, 1, 2, 8 * 13 * 4 * -0.7f},
        {"Sun-Mars", 1, 5, 1, 0, 10 * 16 * 4 * -0.6f},
        {"Sun-Saturn", 1, 7, 1, 0, -560},
        {"Moon-Mars", 2, 5, 1, 0, -600},
        {"Mars-Saturn", 5, 7, 1, 0, -400},
        {"Sun-Venus", 1, 4, 1, 0, 680},
        {"Sun-Mars square keeps the plain factor", 1, 5, 3, 0, -160},
        // Pluto 1, the node -1.
        {"Pluto-node", 10, 12, 4, 1, 0},
        {"Lilith-node", 11, 12, 1, 0, -40},
        // Half the orb off: exactness 5. Trine orb 8.
        {"half the orb", 1, 2, 4, 4, 95},
        // At the edge of the orb the exactness is 0.
        {"edge of the orb", 1, 2, 4, 8, 0},
        // The sixth cusp adds 8 to the weight; cusps use the ascendant's row (trine 8).
        {"Sun to cusp VI", 1, 18, 4, 0, 180},
        {"Sun to cusp V", 1, 17, 4, 0, 100},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(AspectStrength(settings, c.first, c.second, c.kind, c.distance), c.strength)
            << c.name;
    }
    AspectSettings noOrb = settings;
    noOrb.orbs[0][3] = 0;
    noOrb.orbs[1][3] = 0;
    EXPECT_FLOAT_EQ(AspectStrength(noOrb, 1, 2, 4, 3), 190) << "orb 0 gives exactness 10";
}

TEST(AspectsTest, DignityFactors) {
    struct Case {
        int point, sign;
        float factor;
    };
    const Case cases[] = {
        {1, 5, 1.5f},  {1, 11, 0.7f}, {1, 1, 1.3f},  {1, 7, 0.5f},  {1, 4, 1.0f},  {2, 4, 1.5f},
        {2, 10, 0.7f}, {2, 2, 1.3f},  {2, 8, 0.5f},  {3, 6, 1.5f},  {3, 12, 0.7f}, {3, 1, 1.0f},
        {4, 7, 1.5f},  {4, 1, 0.7f},  {4, 12, 1.3f}, {4, 6, 0.5f},  {5, 8, 1.5f},  {5, 2, 0.7f},
        {5, 10, 1.3f}, {5, 4, 0.5f},  {6, 12, 1.5f}, {6, 3, 0.7f},  {6, 4, 1.3f},  {6, 10, 0.5f},
        {7, 11, 1.5f}, {7, 5, 0.7f},  {7, 7, 1.3f},  {7, 1, 0.5f},  {8, 11, 1.5f}, {8, 5, 0.7f},
        {9, 12, 1.5f}, {9, 6, 0.7f},  {10, 8, 1.5f}, {10, 2, 0.7f}, {10, 1, 1.0f}, {11, 5, 1.0f},
        {12, 5, 1.0f}, {13, 5, 1.0f}, {1, 0, 1.0f},  {1, 13, 1.0f},
    };
    for (const Case& c : cases) {
        float strength = 100.0f;
        DignityFactor(c.point, c.sign, strength);
        EXPECT_FLOAT_EQ(strength, 100.0f * c.factor) << "point " << c.point << " sign " << c.sign;
    }
}

TEST(AspectsTest, ComputeStrengthsAppliesTheDignitiesOfBothSigns) {
    const AspectSettings settings = SunMoonOnly();
    AspectList list;
    // Sun and Moon at 100 degrees, in Cancer: the Moon's factor 1.5, none for the Sun.
    const ChartRecord cancer = Chart({{1, 100}, {2, 100}});
    BuildAspectList(cancer, settings, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0].strength, 0.0f) << "no strength before ComputeStrengths";
    ComputeStrengths(cancer, settings, list);
    EXPECT_FLOAT_EQ(list[0].strength, 1140.0f);

    // Sun in Aries (x 1.3) trine Moon in Capricorn (x 0.7), 1 degree off: exactness 8.75.
    const ChartRecord aries = Chart({{1, 29}, {2, 270}});
    BuildAspectList(aries, settings, list);
    ComputeStrengths(aries, settings, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NEAR(list[0].strength, 8.75 * 19 * 1.3 * 0.7, 1e-3);
}

}  // namespace
}  // namespace velmora
