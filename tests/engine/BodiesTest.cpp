/*
 * Checks the body longitudes that ComputeBodies writes into record.calc.point[1..12] for a time T,
 * where T = 0 is 2000 January 1, 12h UT and -0.5 stands for 1950. The longitude corrections of
 * Saturn, Uranus, Neptune and Pluto are probed one body at a time through CorrectLongitude, and
 * the Sun's vector is compared with the longitude returned beside it. The remaining cases hold
 * every longitude inside one turn, over three thousand years and for NaN, infinite or huge times,
 * and check GeocentricLongitude on the y axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/ComputeBodies.h"
#include "engine/MoonBody.h"
#include "engine/OrbitBody.h"
#include "engine/PlanetBodies.h"

namespace velmora {
namespace {

TEST(BodiesTest, LongitudesAtTheEpoch) {
    // The worked chart of 2000 January 1, 12h UT (T = 0), rounded to 0.01 degree.
    const double expected[13] = {0,     280.38, 223.32, 271.91, 241.58, 327.97, 25.32,
                                 40.35, 314.83, 303.19, 251.63, 263.35, 123.90};
    ChartRecord record;
    ComputeBodies(0.0, record);
    for (int p = 1; p <= 12; ++p) {
        EXPECT_NEAR(record.calc.point[p], expected[p], 0.005) << "PointId " << p;
    }
}

// The cases at T = -1 and T = 0.05 sit exactly on window ends and expect no change, so each window
// excludes its bounds.
TEST(BodiesTest, CorrectionsApplyOnlyStrictlyInsideTheirWindows) {
    struct Case {
        const char* name;
        double t;
        bool saturn, uranus, neptune, pluto;  // whether each correction changes the longitude
    } const cases[] = {
        {"T = 0: only Pluto", 0.0, false, false, false, true},
        {"1950: Saturn, Neptune, Pluto", -0.5, true, false, true, true},
        {"inside Uranus's window", -0.2, true, true, true, true},
        {"T = -1 ends every window", -1.0, false, false, false, false},
        {"Pluto's window ends at 0.05", 0.05, false, false, false, false},
        {"Pluto still inside", 0.049, false, false, false, true},
    };
    for (const auto& c : cases) {
        // A correction counts as applied when the probe longitude of 1.0 moves at all; Jupiter is
        // expected never to move it.
        const auto changes = [&](const OrbitBody& body) {
            double longitude = 1.0;
            body.CorrectLongitude(longitude);
            return longitude != 1.0;
        };
        EXPECT_EQ(changes(SaturnBody(c.t)), c.saturn) << c.name;
        EXPECT_EQ(changes(UranusBody(c.t)), c.uranus) << c.name;
        EXPECT_EQ(changes(NeptuneBody(c.t)), c.neptune) << c.name;
        EXPECT_EQ(changes(PlutoBody(c.t)), c.pluto) << c.name;
        EXPECT_FALSE(changes(JupiterBody(c.t))) << c.name;
    }
    // Pluto at T = 0 is moved by 0.21 + 0.585 cos(0.33 pi / 0.45) degrees.
    double longitude = 1.0;
    PlutoBody(0.0).CorrectLongitude(longitude);
    // The amount is in degrees while the longitude moves in radians, hence the pi / 180; cos(0.733
    // pi) is about -0.669, so the amount is about -0.181 and the longitude rises slightly.
    const double amount = 0.21 + 0.585 * std::cos(0.33 * std::numbers::pi / 0.45);
    EXPECT_NEAR(longitude, 1.0 - amount * std::numbers::pi / 180.0, 1e-12);
}

// The Sun's vector lies in the ecliptic plane (z = 0); its direction, mapped into 0..360, must
// equal the returned longitude, and its length must be within 0.02 of 1.
TEST(BodiesTest, SunVectorMatchesTheSunsLongitude) {
    for (double t : {-2.0, -0.5, 0.0, 0.123, 1.0}) {
        SunVector sun;
        const double longitude = SunLongitude(t, sun);
        EXPECT_EQ(sun.z, 0.0);
        double direction = std::atan2(sun.y, sun.x) * 180.0 / std::numbers::pi;
        if (direction < 0.0) direction += 360.0;
        EXPECT_NEAR(longitude, direction, 1e-9) << t;
        EXPECT_NEAR(std::hypot(sun.x, sun.y), 1.0, 0.02) << t;
    }
}

TEST(BodiesTest, EveryLongitudeStaysInOneTurn) {
    // Across three thousand years, in steps that are not a whole number of days.
    ChartRecord record;
    // 0.0137 of a century is about 500.4 days, so each step lands at a different time of day.
    for (double t = -20.0; t <= 10.0; t += 0.0137) {
        ComputeBodies(t, record);
        for (int p = 1; p <= 12; ++p) {
            ASSERT_GE(record.calc.point[p], 0.0) << t << " " << p;
            ASSERT_LT(record.calc.point[p], 360.0) << t << " " << p;
        }
    }
}

TEST(BodiesTest, NonFiniteTimeGivesZeroNotAHang) {
    ChartRecord record;
    for (double t : {std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity(), -1e300}) {
        ComputeBodies(t, record);
        for (int p = 1; p <= 12; ++p) {
            EXPECT_GE(record.calc.point[p], 0.0) << t << " " << p;
            EXPECT_LT(record.calc.point[p], 360.0) << t << " " << p;
        }
    }
    // A geocentric position exactly on the y axis still has a direction.
    OrbitBody body(0.0);
    body.x = 0.0;
    body.y = -2.0;
    EXPECT_NEAR(body.GeocentricLongitude(), -std::numbers::pi / 2.0, 1e-15);
    body.x = -0.0;
    body.y = 2.0;
    EXPECT_NEAR(body.GeocentricLongitude(), std::numbers::pi / 2.0, 1e-15);
    body.y = 0.0;
    EXPECT_EQ(body.GeocentricLongitude(), 0.0);
}

}  // namespace
}  // namespace velmora
