/*
 * Runs ComputeChart end to end on a ChartRecord built from a local birth date and time, a time
 * shift, a geographic position, a house system and a zodiac flag. It checks the values the engine
 * writes back: the Julian day, the weekday, the sidereal time, the longitudes of the points and
 * cusps, and the retrograde flags. Birth, Epoch and Seattle build the inputs. ExpectWellFormed
 * holds the range rules that even damaged input must keep. DailyMotion, AscendantFormula and the
 * name tables are also tested directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/ChartEngine.h"
#include "engine/Houses.h"

namespace velmora {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The house system defaults to 0 (Placidus) and the zodiac flag to 0 (tropical).
ChartRecord Birth(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                  double timeShift, double longitude, double latitude, uint8_t houseSystem = 0,
                  uint8_t sidereal = 0) {
    ChartRecord r;
    // ComputeChart writes the weekday into the sixth member, so it starts at 0 here.
    r.birthTime = {year, month, day, hour, minute, 0};
    r.timeShift = timeShift;
    r.longitude = longitude;
    r.latitude = latitude;
    r.houseSystem = houseSystem;
    r.sidereal = sidereal;
    return r;
}

ChartRecord Epoch(uint8_t sidereal = 0) {
    return Birth(2000, 1, 1, 12, 0, 0.0, 0.0, 0.0, 0, sidereal);
}

ChartRecord Seattle(uint8_t houseSystem) {
    // The time shift is added to the local time: 14:30 + 7:00 gives 21:30 UT, which is Julian day
    // 2448057.5 + 21.5 / 24 = 2448058.3958.
    return Birth(1990, 6, 15, 14, 30, 7.00, 122.20, 47.37, houseSystem);
}

// The distance between two longitudes along the circle, degrees.
double Separation(double a, double b) {
    // Folding keeps the shorter arc: 10 and 350 give 340, then 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// These are the ranges: sidereal time in radians in [0, 2 pi), every point in [0, 360), retrograde
// flags of 0 or 1 with 1 only from Mercury to Pluto, and a weekday of 1..7.
void ExpectWellFormed(const ChartRecord& r, const char* name) {
    EXPECT_GE(r.calc.siderealTime, 0.0) << name;
    EXPECT_LT(r.calc.siderealTime, 2.0 * kPi) << name;
    for (int p = 1; p <= kPointCount; ++p) {
        EXPECT_GE(r.calc.point[p], 0.0) << name << " point " << p;
        EXPECT_LT(r.calc.point[p], 360.0) << name << " point " << p;
    }
    for (int p = 1; p <= kBodyCount; ++p) {
        const int16_t flag = r.calc.retrograde[p];
        EXPECT_TRUE(flag == 0 || (flag == 1 && p >= kMercury && p <= kPluto)) << name << " " << p;
    }
    EXPECT_GE(r.birthTime.weekday, 1) << name;
    EXPECT_LE(r.birthTime.weekday, 7) << name;
}

TEST(ChartEngineTest, EpochChart) {
    // 2000 January 1, 12:00 UT at 0/0, tropical, Placidus: the worked chart, to 0.01 degree.
    ChartRecord r = Epoch();
    r.birthTime.weekday = 42;  // seconds from the clock, overwritten by the weekday
    ComputeChart(r);
    // 2451545.0 is noon UT of the epoch date.
    EXPECT_DOUBLE_EQ(r.julianDay, 2451545.0);
    // Saturday is 7 here and Friday 6 in the Seattle case, so the numbering starts at Sunday = 1.
    EXPECT_EQ(r.birthTime.weekday, 7);
    // 4.89496 radians is about 18.70 hours of sidereal time.
    EXPECT_NEAR(r.calc.siderealTime, 4.89496, 5e-6);
    EXPECT_EQ(r.ayanamsa, 0.0);
    // Only slots 1..13 are filled, up to the ascendant at 11.38; the midheaven is checked on its
    // own below.
    const double expected[25] = {0,     280.38, 223.32, 271.91, 241.58, 327.97, 25.32,
                                 40.35, 314.83, 303.19, 251.63, 263.35, 123.90, 11.38};
    for (int p = 1; p <= 13; ++p) EXPECT_NEAR(r.calc.point[p], expected[p], 0.005) << p;
    EXPECT_NEAR(r.calc.point[kMidheaven], 279.61, 0.005);
    for (int p = 1; p <= kBodyCount; ++p) {
        // At the epoch only Saturn's flag is set.
        EXPECT_EQ(r.calc.retrograde[p], p == kSaturn ? 1 : 0) << "PointId " << p;
    }
}

TEST(ChartEngineTest, SiderealChartIsTheTropicalOneLessTheAyanamsa) {
    ChartRecord tropical = Epoch();
    ChartRecord sidereal = Epoch(1);
    ComputeChart(tropical);
    ComputeChart(sidereal);
    // The ayanamsa is subtracted from every point, cusps included, with 360 added when the result
    // is negative: the Sun 280.38 - 23.85 = 256.53, the ascendant 11.38 - 23.85 = -12.47, so
    // 347.53.
    EXPECT_DOUBLE_EQ(sidereal.ayanamsa, 23.8530556);
    for (int p = 1; p <= kPointCount; ++p) {
        double expected = tropical.calc.point[p] - 23.8530556;
        if (expected < 0.0) expected += 360.0;
        EXPECT_NEAR(sidereal.calc.point[p], expected, 1e-9) << p;
    }
    EXPECT_NEAR(sidereal.calc.point[kSun], 256.53, 0.005);
    EXPECT_NEAR(sidereal.calc.point[kAscendant], 347.53, 0.005);
    // The retrograde test runs on tropical longitudes, so the zodiac does not change it.
    EXPECT_EQ(sidereal.calc.retrograde, tropical.calc.retrograde);
    EXPECT_EQ(sidereal.calc.siderealTime, tropical.calc.siderealTime);
}

TEST(ChartEngineTest, SeattleChartInAllFourHouseSystems) {
    // 1990 June 15, 14:30 local, time shift 7.00, 122.20 west, 47.37 north: the worked cusps.
    struct Case {
        const char* name;
        uint8_t houseSystem;
        double cusps[12];
    } const cases[] = {
        {"Placidus",
         0,
         {190.39, 216.21, 247.55, 282.94, 317.47, 346.83, 10.39, 36.21, 67.55, 102.94, 137.47,
          166.83}},
        {"Campanus",
         1,
         {190.39, 223.41, 254.61, 282.94, 310.17, 338.82, 10.39, 43.41, 74.61, 102.94, 130.17,
          158.82}},
        {"Montroyal",
         2,
         {190.39, 213.85, 243.96, 282.94, 319.99, 347.71, 10.39, 33.85, 63.96, 102.94, 139.99,
          167.71}},
        {"Equal",
         3,
         {190.39, 220.39, 250.39, 280.39, 310.39, 340.39, 10.39, 40.39, 70.39, 100.39, 130.39,
          160.39}},
        {"7 is Placidus",
         7,
         {190.39, 216.21, 247.55, 282.94, 317.47, 346.83, 10.39, 36.21, 67.55, 102.94, 137.47,
          166.83}},
    };
    for (const auto& c : cases) {
        ChartRecord r = Seattle(c.houseSystem);
        ComputeChart(r);
        EXPECT_NEAR(r.julianDay, 2448058.3958, 5e-5) << c.name;
        EXPECT_EQ(r.birthTime.weekday, 6) << c.name;
        // The factor 12 / pi turns the sidereal time from radians into hours.
        EXPECT_NEAR(r.calc.siderealTime * 12.0 / kPi, 6.938, 5e-4) << c.name;
        for (int i = 0; i < 12; ++i) {
            EXPECT_NEAR(r.calc.point[kAscendant + i], c.cusps[i], 0.005)
                << c.name << " cusp " << i + 1;
        }
    }
}

// Two zodiacs, four systems and five latitudes, including 66.30 south and 68 north; cusp i must be
// 180 from cusp i + 6 within 0.001 in every combination.
TEST(ChartEngineTest, OppositeCuspsLieHalfATurnApartInEitherZodiac) {
    for (uint8_t sidereal : {0, 1}) {
        for (uint8_t system : {0, 1, 2, 3}) {
            for (double latitude : {-66.30, -33.15, 0.0, 51.30, 68.0}) {
                ChartRecord r =
                    Birth(1975, 11, 3, 5, 45, -2.30, -13.24, latitude, system, sidereal);
                ComputeChart(r);
                for (int i = 0; i < 6; ++i) {
                    EXPECT_NEAR(
                        Separation(r.calc.point[kAscendant + i], r.calc.point[kAscendant + 6 + i]),
                        180.0, 1e-3)
                        << int{system} << " " << latitude << " cusp " << i + 1;
                }
            }
        }
    }
}

// At latitude 0, Campanus and Montroyal must match Placidus at every cusp. Equal shares the
// ascendant, and its midheaven lies 270 after it.
TEST(ChartEngineTest, AtTheEquatorTheQuadrantSystemsAgree) {
    ChartRecord placidus = Birth(2010, 4, 20, 8, 0, 0.0, -30.0, 0.0, 0);
    ChartRecord campanus = Birth(2010, 4, 20, 8, 0, 0.0, -30.0, 0.0, 1);
    ChartRecord montroyal = Birth(2010, 4, 20, 8, 0, 0.0, -30.0, 0.0, 2);
    ChartRecord equal = Birth(2010, 4, 20, 8, 0, 0.0, -30.0, 0.0, 3);
    for (ChartRecord* r : {&placidus, &campanus, &montroyal, &equal}) ComputeChart(*r);
    for (int p = kAscendant; p <= kPointCount; ++p) {
        EXPECT_NEAR(campanus.calc.point[p], placidus.calc.point[p], 1e-3) << p;
        EXPECT_NEAR(montroyal.calc.point[p], placidus.calc.point[p], 1e-3) << p;
    }
    EXPECT_EQ(equal.calc.point[kAscendant], placidus.calc.point[kAscendant]);
    EXPECT_NEAR(equal.calc.point[kMidheaven],
                std::fmod(equal.calc.point[kAscendant] + 270.0, 360.0), 1e-3);
}

// 0:30 plus a shift of -1:30 crosses midnight backward, and 2448156.5 is 0h UT on September 22, so
// subtracting an hour gives 23:00 on September 21.
TEST(ChartEngineTest, NegativeTimeShiftAfterMidnightFallsOnThePreviousUtDay) {
    // 0:30 local on 1990 Sep 22 with time shift -1.30 is 23:00 UT on Sep 21.
    ChartRecord r = Birth(1990, 9, 22, 0, 30, -1.30, 0.0, 0.0);
    ChartRecord sameInstant = Birth(1990, 9, 21, 23, 0, 0.0, 0.0, 0.0);
    ComputeChart(r);
    ComputeChart(sameInstant);
    EXPECT_NEAR(r.julianDay, 2448156.5 - 1.0 / 24.0, 1e-9);
    // The weekday comes from the local date as entered, while the longitudes follow the UT
    // instant.
    EXPECT_EQ(r.birthTime.weekday, 7);  // Saturday, the date as entered
    EXPECT_EQ(sameInstant.birthTime.weekday, 6);
    for (int p = 1; p <= kPointCount; ++p) {
        EXPECT_NEAR(r.calc.point[p], sameInstant.calc.point[p], 1e-6) << p;
    }
}

// DailyMotion reduces later - current to at most 180 in size: 359.5 to 0.5 gives +1, not -359; a
// shift of exactly 180 keeps its sign.
TEST(ChartEngineTest, DailyMotionJudgesTheTrueDirectionAcrossAries) {
    struct Case {
        const char* name;
        double current, later;
        bool retrograde;
    } const cases[] = {
        {"direct across 0 Aries", 359.5, 0.5, false},
        {"backward across 0 Aries", 0.5, 359.5, true},
        {"direct", 120.0, 121.0, false},
        {"backward", 121.0, 120.0, true},
        {"stationary", 45.0, 45.0, false},
        // The reduced range keeps both ends: +180 stays forward, -180 stays backward.
        {"half a turn forward", 10.0, 190.0, false},
        {"half a turn backward", 190.0, 10.0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DailyMotion(c.current, c.later) < 0.0, c.retrograde) << c.name;
        EXPECT_LE(std::fabs(DailyMotion(c.current, c.later)), 180.0) << c.name;
    }
    EXPECT_NEAR(DailyMotion(359.5, 0.5), 1.0, 1e-12);
    EXPECT_NEAR(DailyMotion(0.5, 359.5), -1.0, 1e-12);
}

TEST(ChartEngineTest, RetrogradePeriodsOfMercury) {
    // Mercury turned backward in the sky on 2000 Feb 21 and direct again on Mar 14 (it does so
    // about three times a year); well inside that span the flag is set, well outside it is not.
    ChartRecord inside = Birth(2000, 3, 3, 12, 0, 0.0, 0.0, 0.0);
    ChartRecord outside = Birth(2000, 4, 10, 12, 0, 0.0, 0.0, 0.0);
    ComputeChart(inside);
    ComputeChart(outside);
    EXPECT_EQ(inside.calc.retrograde[kMercury], 1);
    EXPECT_EQ(outside.calc.retrograde[kMercury], 0);
}

// A second run on an already computed record must change nothing, so values written by the first
// run do not feed back into the second.
TEST(ChartEngineTest, RecomputingGivesTheSameValues) {
    ChartRecord r = Seattle(1);
    r.sidereal = 1;
    ComputeChart(r);
    const ChartRecord first = r;
    ComputeChart(r);
    EXPECT_EQ(r, first);
}

// Years 100 to 3000 in steps of 97, three months each, cycling through the four house systems by
// year % 4, all in the sidereal zodiac at latitude 52.
TEST(ChartEngineTest, SiderealLongitudesStayInOneTurnAcrossTheCenturies) {
    // Before about the year 290 the ayanamsa is negative, and a longitude near 360 must still
    // wrap around.
    for (int year = 100; year <= 3000; year += 97) {
        for (int16_t month : {1, 5, 9}) {
            ChartRecord r = Birth(static_cast<int16_t>(year), month, 17, 6, 10, 0.0, 0.0, 52.0,
                                  static_cast<uint8_t>(year % 4), 1);
            ComputeChart(r);
            ExpectWellFormed(r, "sidereal");
        }
    }
}

// Each case feeds a non-finite, huge or out-of-range field and requires only that the result meets
// ExpectWellFormed.
TEST(ChartEngineTest, DamagedRecordsGiveAWellFormedChart) {
    struct Case {
        const char* name;
        ChartRecord record;
    } const cases[] = {
        {"NaN time shift", Birth(2000, 1, 1, 12, 0, kNaN, 0.0, 0.0, 0, 1)},
        {"infinite time shift", Birth(2000, 1, 1, 12, 0, kInf, 0.0, 0.0, 1, 1)},
        {"minus infinite time shift", Birth(2000, 1, 1, 12, 0, -kInf, 0.0, 0.0, 2)},
        {"huge time shift", Birth(2000, 1, 1, 12, 0, 1e300, 0.0, 0.0)},
        {"NaN longitude", Birth(2000, 1, 1, 12, 0, 0.0, kNaN, 10.0)},
        {"infinite longitude", Birth(2000, 1, 1, 12, 0, 0.0, kInf, 10.0, 1)},
        {"NaN latitude", Birth(2000, 1, 1, 12, 0, 0.0, 0.0, kNaN, 1)},
        {"infinite latitude", Birth(2000, 1, 1, 12, 0, 0.0, 0.0, -kInf, 0)},
        {"latitude 1e300", Birth(2000, 1, 1, 12, 0, 0.0, 0.0, 1e300, 2)},
        {"year 32767", Birth(32767, 1, 1, 12, 0, 0.0, 0.0, 0.0, 0, 1)},
        {"year -1", Birth(-1, 1, 1, 12, 0, 0.0, 0.0, 0.0, 0, 1)},
        {"month 0", Birth(2000, 0, 1, 12, 0, 0.0, 0.0, 0.0)},
        {"month 99", Birth(2000, 99, 1, 12, 0, 0.0, 0.0, 0.0)},
        {"day -5", Birth(2000, 1, -5, 12, 0, 0.0, 0.0, 0.0)},
        {"hour and minute out of range", Birth(2000, 1, 1, -32768, 32767, 0.0, 0.0, 0.0)},
        {"house system 255", Birth(2000, 1, 1, 12, 0, 0.0, 0.0, 0.0, 255)},
    };
    for (const auto& c : cases) {
        ChartRecord r = c.record;
        ComputeChart(r);
        ExpectWellFormed(r, c.name);
    }
}

TEST(ChartEngineTest, PolesGiveFiniteCusps) {
    // At exactly +-90 degrees the cusps are those of the last single before the pole.
    for (double latitude : {90.0, -90.0}) {
        for (uint8_t system : {0, 1, 2, 3}) {
            ChartRecord r = Birth(1990, 6, 15, 14, 30, 7.00, 122.20, latitude, system);
            ComputeChart(r);
            ExpectWellFormed(r, "pole");
            ChartRecord near =
                Birth(1990, 6, 15, 14, 30, 7.00, 122.20, latitude > 0 ? 89.5999 : -89.5999, system);
            ComputeChart(near);
            // Cusps I and VII stay opposite, and the pole is no jump from just before it.
            EXPECT_NEAR(Separation(r.calc.point[kAscendant], r.calc.point[kAscendant + 6]), 180.0,
                        1e-3);
            EXPECT_LT(Separation(r.calc.point[kAscendant], near.calc.point[kAscendant]), 1.0)
                << latitude << " " << int{system};
        }
    }
}

// The first argument is moved by 1e-4 either side of 0. The turn lambda maps each result into [0,
// 2 pi), so that values a full turn apart compare equal.
TEST(ChartEngineTest, AscendantFormulaAtAZeroDenominator) {
    // D = tan(pole) sin(e) + sin(theta) cos(e) is zero for pole 0 and theta 0; the limit from
    // either side is the same direction.
    const float atZero = AscendantFormula(0.0f, 0.0f);
    EXPECT_TRUE(std::isfinite(atZero));
    const float before = AscendantFormula(-1e-4f, 0.0f);
    const float after = AscendantFormula(1e-4f, 0.0f);
    const float fullTurn = 2.0f * std::numbers::pi_v<float>;
    auto turn = [&](float a) { return std::fmod(std::fmod(a, fullTurn) + fullTurn, fullTurn); };
    EXPECT_NEAR(turn(atZero), turn(before), 1e-3);
    EXPECT_NEAR(turn(atZero), turn(after), 1e-3);
    // A first argument of pi / 2 must also give a finite result.
    EXPECT_TRUE(std::isfinite(AscendantFormula(std::numbers::pi_v<float> / 2.0f, 0.0f)));
}

// The texts are compared exactly, trailing spaces included; indices out of range give an empty
// string.
TEST(ChartEngineTest, NameTablesKeepTheirExactTexts) {
    EXPECT_EQ(PointLongName(kSun), "Sun");
    EXPECT_EQ(PointLongName(kLilith), "Lilith");
    EXPECT_EQ(PointLongName(kNorthNode), "Asc node");
    EXPECT_EQ(PointLongName(kAscendant), "Ascend");
    EXPECT_EQ(PointLongName(kMidheaven), "Midheavn");
    EXPECT_EQ(PointLongName(24), "XII");
    EXPECT_EQ(PointAbbreviation(kMercury), "Mer");
    EXPECT_EQ(PointAbbreviation(kMars), "Mars");
    EXPECT_EQ(PointAbbreviation(kNorthNode), "LN");
    EXPECT_EQ(PointAbbreviation(kAscendant), "RS");
    EXPECT_EQ(PointAbbreviation(kMidheaven), "MH");
    EXPECT_EQ(PointAbbreviation(20), "VIII");
    const char* signs[] = {"Aries ",       "Taurus",    "Gemini",    "Cancer",
                           "Leo",          "Virgo ",    "Libra ",    "Scorpio  ",
                           "Sagittarius ", "Capricorn", "Aquarius ", "Pisces"};
    const char* shortSigns[] = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
    const char* houses[] = {"RS",  "II",    "III", "IV", "V ", "VI",
                            "VII", "VIII ", "IX",  "MH", "XI", "XII"};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(SignName(i), signs[i - 1]) << i;
        EXPECT_EQ(SignAbbreviation(i), shortSigns[i - 1]) << i;
        EXPECT_EQ(HouseLabel(i), houses[i - 1]) << i;
    }
    EXPECT_EQ(HouseSystemName(0), "Placidus");
    EXPECT_EQ(HouseSystemName(1), "Campanus ");
    EXPECT_EQ(HouseSystemName(2), "Montroyal");
    EXPECT_EQ(HouseSystemName(3), "Equal");
    for (int bad : {0, 13, -1, 25}) {
        EXPECT_EQ(SignName(bad), "") << bad;
        EXPECT_EQ(HouseLabel(bad), "") << bad;
    }
    EXPECT_EQ(PointLongName(0), "");
    EXPECT_EQ(PointLongName(25), "");
    EXPECT_EQ(HouseSystemName(4), "");
}

}  // namespace
}  // namespace velmora
