/*
 * Checks the classic and precise ephemeris layers against reference values and against each other.
 * Each PreciseCase holds a birth record with the expected body longitudes, cusps, retrograde
 * flags, RAMC and ayanamsa. Tests either run ComputeChart with an EphemerisChoice or call a
 * PreciseEphemeris or ClassicEphemeris object directly, then compare whole records, single points
 * or header text. Further tests show that BodyAt agrees with the stored chart, that the default
 * choice is bit-for-bit the classic engine, and that polar, far-off and damaged births still give
 * longitudes in [0,360) with a header naming the fallback.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/ChartEngine.h"
#include "engine/ClassicEphemeris.h"
#include "engine/Ephemeris.h"
#include "engine/PreciseEphemeris.h"

namespace velmora {
namespace {

// One arc second in degrees; this is the tolerance against the library's own output.
constexpr double kArcSecond = 1.0 / 3600.0;

// The smallest angle between two longitudes, degrees.
double AngleBetween(double a, double b) {
    // Adding 540 keeps fmod's argument positive for longitudes in [0,360), and subtracting 180 and
    // taking the absolute value folds the result into 0..180. For a=359, b=1: 898 mod 360 = 178,
    // 178 - 180 = -2, giving 2.
    const double d = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
    return d;
}

// Sets only the input fields, so every computed field starts at the record's defaults.
ChartRecord Birth(DateTimeBlock time, double shift, double latitude, double longitude,
                  uint8_t houseSystem, uint8_t sidereal) {
    ChartRecord record;
    record.birthTime = time;
    record.timeShift = shift;
    record.latitude = latitude;
    record.longitude = longitude;
    record.houseSystem = houseSystem;
    record.sidereal = sidereal;
    return record;
}

// Expected values made outside this code path: a throwaway C program called swe_calc_ut
// (SEFLG_SWIEPH | SEFLG_SPEED, with SEFLG_SIDEREAL after swe_set_sid_mode(SE_SIDM_LAHIRI)
// for the sidereal rows) and swe_houses_ex directly, with the Julian day worked out from the
// calendar date by the usual Gregorian formula and the place in decimal degrees east.
struct PreciseCase {
    const char* name;
    ChartRecord record;
    NodeKind node;
    // Element 0 is point 1, the Sun, so point p is compared with element p-1.
    std::array<double, 12> bodies;  // PointId 1..12
    std::array<double, 12> cusps;   // I..XII
    std::array<int, 12> retrograde;
    // Given in degrees and compared with siderealTime after conversion to radians.
    double ramcDegrees;
    // Zero for the tropical rows, so their stored longitudes need no correction.
    double ayanamsa;
};

// Times and places are in hours.minutes and degrees.minutes. The shift is added to the local time:
// 14:30 + 7:00 is 21:30 UT in Seattle, and -1:30 takes 00:10 back to 22:40 on the day before. The
// Sydney row crosses from 2150 into 2151 in the same way. West longitudes are positive (Seattle
// 122.20) and east longitudes negative (Sydney -151.12).
const PreciseCase kPreciseCases[] = {
    {"J2000 equator, Placidus, tropical, mean node",
     Birth({2000, 1, 1, 12, 0, 0}, 0.0, 0.0, 0.0, 0, 0),
     NodeKind::kMean,
     {280.368918699, 223.323751219, 271.889277033, 241.565788387, 327.963302559, 25.253087822,
      40.395663478, 314.809186721, 303.193011808, 251.454777194, 263.464332724, 125.040646057},
     {11.373899605, 42.906647854, 71.960853797, 99.611087800, 128.040521666, 158.849424203,
      191.373899605, 222.906647854, 251.960853797, 279.611087800, 308.040521666, 338.849424203},
     {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
     280.457072438,
     0.0},
    {"1990 Seattle, Campanus, sidereal, true node",
     Birth({1990, 6, 15, 14, 30, 0}, 7.00, 47.37, 122.20, 1, 1),
     NodeKind::kTrue,
     {60.780303390, 326.948111130, 42.646207079, 25.515857514, 347.598497515, 82.247977464,
      270.281338723, 254.422478203, 259.979848565, 201.666238583, 211.268339799, 284.398634003},
     {166.661682258, 199.691336587, 230.885219436, 259.220670624, 286.444066315, 315.093583445,
      346.661682258, 19.691336587, 50.885219436, 79.220670624, 106.444066315, 135.093583445},
     {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0},
     104.068346674,
     23.727305826},
    {"1850 at 60 north, Montroyal, the UT day before the local date",
     Birth({1850, 3, 2, 0, 10, 0}, -1.30, 60.10, -10.45, 2, 0),
     NodeKind::kMean,
     {341.035247927, 205.789503184, 314.028500038, 340.753058793, 84.936536985, 169.073976617,
      7.168712199, 23.805820638, 334.742627166, 27.344537941, 286.706986591, 143.023750567},
     {216.990676420, 239.072546339, 277.465302318, 327.944210338, 0.097910180, 19.792329357,
      36.990676420, 59.072546339, 97.465302318, 147.944210338, 180.097910180, 199.792329357},
     {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
     150.123799245,
     0.0},
    {"2151 Sydney, Equal, sidereal",
     Birth({2150, 12, 31, 23, 59, 0}, 5.00, -33.52, -151.12, 3, 1),
     NodeKind::kMean,
     {254.460472637, 49.122925034, 242.452511194, 280.885307208, 92.628407922, 265.352998636,
      72.292168208, 223.217779339, 250.244509674, 55.857073725, 261.374458010, 58.591516383},
     {21.234213861, 51.234213861, 81.234213861, 111.234213861, 141.234213861, 171.234213861,
      201.234213861, 231.234213861, 261.234213861, 291.234213861, 321.234213861, 351.234213861},
     {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0},
     326.542082163,
     25.962374419},
};

TEST(PreciseEphemerisTest, EveryPointWithinOneArcSecondOfTheLibraryCalledDirectly) {
    for (const PreciseCase& c : kPreciseCases) {
        SCOPED_TRACE(c.name);
        ChartRecord record = c.record;
        ComputeChart(record, EphemerisChoice{EphemerisKind::kPrecise, c.node});
        for (int p = 1; p <= 12; ++p) {
            EXPECT_LT(AngleBetween(record.calc.point[p], c.bodies[p - 1]), kArcSecond)
                << "PointId " << p;
            EXPECT_EQ(record.calc.retrograde[p], c.retrograde[p - 1]) << "PointId " << p;
        }
        for (int h = 1; h <= 12; ++h) {
            EXPECT_LT(AngleBetween(record.calc.point[12 + h], c.cusps[h - 1]), kArcSecond)
                << "cusp " << h;
        }
        EXPECT_NEAR(record.calc.siderealTime, c.ramcDegrees * std::numbers::pi / 180.0, 1e-9);
        EXPECT_NEAR(record.ayanamsa, c.ayanamsa, 1e-7);
        // This loop also covers entries that are not compared above, such as index 0, so every
        // stored value must lie in [0,360).
        for (double value : record.calc.point) {
            EXPECT_GE(value, 0.0);
            EXPECT_LT(value, 360.0);
        }
    }
}

TEST(PreciseEphemerisTest, RetrogradeFlagsFollowTheSpeedOfBodyAt) {
    const PreciseEphemeris precise(NodeKind::kMean);
    for (const PreciseCase& c : kPreciseCases) {
        SCOPED_TRACE(c.name);
        ChartRecord record = c.record;
        precise.ComputeChart(record);
        // For Mercury through Pluto, the stored flag is 1 exactly when the speed from BodyAt is
        // below zero.
        for (int p = kMercury; p <= kPluto; ++p) {
            const BodyState state = precise.BodyAt(p, record.julianDay);
            EXPECT_EQ(record.calc.retrograde[p], state.speed < 0.0 ? 1 : 0) << "PointId " << p;
        }
        // BodyAt is tropical whatever the chart's zodiac.
        const BodyState sun = precise.BodyAt(kSun, record.julianDay);
        // Adding the ayanamsa back to the stored Sun must give BodyAt's longitude; for tropical
        // rows the ayanamsa is 0. The speed check treats speed as degrees per day.
        EXPECT_NEAR(AngleBetween(sun.longitude, record.calc.point[kSun] + record.ayanamsa), 0.0,
                    1e-9);
        EXPECT_NEAR(sun.speed, 1.0, 0.05);
    }
}

TEST(ClassicEphemerisTest, IsTheChartEngineBitForBit) {
    for (const PreciseCase& c : kPreciseCases) {
        SCOPED_TRACE(c.name);
        ChartRecord viaEngine = c.record;
        ComputeChart(viaEngine);
        ChartRecord viaLayer = c.record;
        ClassicEphemeris().ComputeChart(viaLayer);
        // The whole record is compared, so every computed field must be equal, not just the
        // points.
        EXPECT_EQ(viaLayer, viaEngine);
        ChartRecord viaChoice = c.record;
        // A default EphemerisChoice must give the same record as the engine called without one.
        ComputeChart(viaChoice, EphemerisChoice{});
        EXPECT_EQ(viaChoice, viaEngine);
        EXPECT_EQ(ClassicEphemeris().HeaderLine(viaEngine), "");
    }
}

TEST(ClassicEphemerisTest, BodyAtAgreesWithTheStoredChartAndItsRetrogradeFlags) {
    const ClassicEphemeris classic;
    for (const PreciseCase& c : kPreciseCases) {
        SCOPED_TRACE(c.name);
        ChartRecord record = c.record;
        // The zodiac is forced to tropical so that the stored longitudes and BodyAt can be
        // compared without the ayanamsa.
        record.sidereal = 0;
        classic.ComputeChart(record);
        for (int p = kSun; p <= kNorthNode; ++p) {
            const BodyState state = classic.BodyAt(p, record.julianDay);
            EXPECT_NEAR(state.longitude, record.calc.point[p], 1e-7) << "PointId " << p;
            if (p >= kMercury && p <= kPluto) {
                EXPECT_EQ(record.calc.retrograde[p], state.speed < 0.0 ? 1 : 0) << p;
            }
        }
    }
    // Index 13 is a cusp slot, not a body, and BodyAt returns longitude 0 for it.
    EXPECT_EQ(classic.BodyAt(13, 2451545.0).longitude, 0.0);
}

// Placidus and Koch have no cusps where part of the ecliptic never rises; the cusps are
// then Porphyry's, and the header says so.
TEST(PreciseEphemerisTest, PolarPlacidusFallsBackToPorphyryAndSaysSo) {
    // House system 0, Placidus, at 70 north.
    ChartRecord polar = Birth({1969, 7, 20, 20, 17, 0}, 0.0, 70.00, -5.00, 0, 0);
    ChartRecord porphyry = polar;
    ComputeChart(polar, EphemerisChoice{EphemerisKind::kPrecise});
    // The third field of the choice overrides the record's house system.
    ComputeChart(porphyry, EphemerisChoice{EphemerisKind::kPrecise, NodeKind::kMean, kPorphyry});
    for (int p = kAscendant; p <= kPointCount; ++p) {
        EXPECT_DOUBLE_EQ(polar.calc.point[p], porphyry.calc.point[p]) << p;
    }
    const PreciseEphemeris precise(NodeKind::kMean);
    EXPECT_EQ(precise.HeaderLine(polar),
              "Ephemeris: Precise (Swiss Ephemeris), mean node; Porphyry cusps beyond the "
              "polar circle");
    // Campanus is defined there: no fallback.
    ChartRecord campanus = polar;
    // House system 1 is Campanus, as in the Seattle row.
    campanus.houseSystem = 1;
    EXPECT_FALSE(precise.FallbacksOf(campanus).porphyry);
}

TEST(PreciseEphemerisTest, HeaderNamesTheModelTheNodeAndTheFallbacks) {
    struct Case {
        const char* name;
        ChartRecord record;
        EphemerisChoice choice;
        const char* expected;
    };
    // The header names the node, and the house system only when the choice sets a further one. A
    // 1700 birth falls before 1800-2399 and adds the analytical note; the classic layer gives an
    // empty header.
    const Case cases[] = {
        {"inside the data files", Birth({2000, 1, 1, 12, 0, 0}, 0.0, 45.0, 0.0, 0, 0),
         EphemerisChoice{EphemerisKind::kPrecise, NodeKind::kMean},
         "Ephemeris: Precise (Swiss Ephemeris), mean node"},
        {"true node and a further house system",
         Birth({2000, 1, 1, 12, 0, 0}, 0.0, 45.0, 0.0, 0, 0),
         EphemerisChoice{EphemerisKind::kPrecise, NodeKind::kTrue, kKoch},
         "Ephemeris: Precise (Swiss Ephemeris), true node, houses Koch"},
        {"before the data files", Birth({1700, 5, 5, 6, 0, 0}, 0.0, 51.30, 0.07, 0, 0),
         EphemerisChoice{EphemerisKind::kPrecise, NodeKind::kMean},
         "Ephemeris: Precise (Swiss Ephemeris), mean node; analytical ephemeris outside "
         "1800-2399"},
        {"classic", Birth({2000, 1, 1, 12, 0, 0}, 0.0, 45.0, 0.0, 0, 0), EphemerisChoice{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartRecord record = c.record;
        ComputeChart(record, c.choice);
        // The header is read from a new layer built from the same choice that computed the record.
        EXPECT_EQ(MakeEphemeris(c.choice)->HeaderLine(record), c.expected);
    }
}

TEST(PreciseEphemerisTest, FurtherHouseSystemsDivideAsDefined) {
    ChartRecord record = Birth({2000, 1, 1, 12, 0, 0}, 0.0, 45.0, 0.0, 0, 0);
    ComputeChart(record, EphemerisChoice{EphemerisKind::kPrecise, NodeKind::kMean, kWholeSign});
    // Whole signs: cusp I at the start of the ascendant's sign, the others 30 degrees on.
    for (int h = 1; h <= 12; ++h) {
        // The exact fmod comparison requires whole-sign cusps to be exact multiples of 30.
        EXPECT_DOUBLE_EQ(std::fmod(record.calc.point[12 + h], 30.0), 0.0) << h;
    }
    ChartRecord porphyry = record;
    ComputeChart(porphyry, EphemerisChoice{EphemerisKind::kPrecise, NodeKind::kMean, kPorphyry});
    // Porphyry keeps the angles of the quadrant systems.
    ChartRecord placidus = record;
    ComputeChart(placidus, EphemerisChoice{EphemerisKind::kPrecise});
    EXPECT_NEAR(porphyry.calc.point[kAscendant], placidus.calc.point[kAscendant], 1e-9);
    EXPECT_NEAR(porphyry.calc.point[kMidheaven], placidus.calc.point[kMidheaven], 1e-9);
    // A house system number with no title gives an empty string.
    EXPECT_EQ(HouseSystemTitle(kTopocentric), "Topocentric");
    EXPECT_EQ(HouseSystemTitle(9), "");
}

// A damaged record still gives a well-formed chart: the Classic chart where the library has
// nothing, and the header says so.
TEST(PreciseEphemerisTest, DamagedInstantsGiveAWellFormedChart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Three damaged records: a NaN time shift; an impossible date with NaN latitude, infinite
    // longitude and house system 9; and a birth at the pole.
    const ChartRecord cases[] = {
        Birth({2000, 1, 1, 12, 0, 0}, nan, 0.0, 0.0, 0, 1),
        Birth({-1, 13, 40, 25, 61, 0}, 0.0, nan, std::numeric_limits<double>::infinity(), 9, 0),
        Birth({2000, 1, 1, 12, 0, 0}, 0.0, 90.0, 0.0, 0, 0),
    };
    const PreciseEphemeris precise(NodeKind::kTrue);
    for (const ChartRecord& damaged : cases) {
        ChartRecord record = damaged;
        precise.ComputeChart(record);
        for (double value : record.calc.point) {
            EXPECT_TRUE(value >= 0.0 && value < 360.0) << value;
        }
        EXPECT_TRUE(record.calc.siderealTime >= 0.0 &&
                    record.calc.siderealTime < 2.0 * std::numbers::pi);
        EXPECT_FALSE(precise.HeaderLine(record).empty());
    }
    ChartRecord nanShift = cases[0];
    precise.ComputeChart(nanShift);
    // A NaN shift gives the library nothing to compute, so the chart comes from the classic engine
    // and the classic fallback is reported.
    EXPECT_TRUE(precise.FallbacksOf(nanShift).classic);
}

}  // namespace
}  // namespace velmora
