#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/TimeScales.h"

namespace velmora {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TimeScalesTest, LeapYearsFollowTheGregorianRule) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(1600));
    EXPECT_TRUE(IsLeapYear(0));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2023));
}

// Julian days and weekdays: the worked examples, the rest from Python's proleptic Gregorian
// date.toordinal() + 1721424.5 as an independent reference.
struct CalendarCase {
    const char* name;
    int16_t year, month, day;
    double utHours;
    double julianDay;
    int16_t weekday;
};

TEST(TimeScalesTest, JulianDayAndWeekday) {
    const CalendarCase cases[] = {
        {"2000 Jan 1 0h", 2000, 1, 1, 0.0, 2451544.5, 7},
        {"2000 Jan 1 12h", 2000, 1, 1, 12.0, 2451545.0, 7},
        {"1900 Jan 1, not leap", 1900, 1, 1, 0.0, 2415020.5, 2},
        {"2000 Mar 1, leap", 2000, 3, 1, 0.0, 2451604.5, 4},
        {"1990 Jun 15 21:30 UT", 1990, 6, 15, 21.5, 2448058.395833333, 6},
        {"1600 Feb 29", 1600, 2, 29, 0.0, 2305506.5, 3},
        {"1600 Mar 1", 1600, 3, 1, 0.0, 2305507.5, 4},
        {"1700 Mar 1", 1700, 3, 1, 0.0, 2342031.5, 2},
        {"2100 Mar 1", 2100, 3, 1, 0.0, 2488128.5, 2},
        {"year 1 Jan 1", 1, 1, 1, 0.0, 1721425.5, 2},
        {"2024 Dec 31", 2024, 12, 31, 0.0, 2460675.5, 3},
    };
    for (const auto& c : cases) {
        DateTimeBlock time{c.year, c.month, c.day, 0, 0, 0};
        double julianDay = 0.0;
        const double t = JulianCenturies(time, c.utHours, julianDay);
        EXPECT_NEAR(julianDay, c.julianDay, 1e-6) << c.name;
        EXPECT_NEAR(t, (c.julianDay - 2451545.0) / 36525.0, 1e-12) << c.name;
        EXPECT_EQ(time.weekday, c.weekday) << c.name;
    }
}

TEST(TimeScalesTest, UtOutsideTheDayMovesTheInstantButNotTheWeekday) {
    // 1990 Sep 21 at 25:00 UT is Sep 22 at 1:00 UT; longitude 122.20 west.
    DateTimeBlock late{1990, 9, 21, 0, 0, 0};
    DateTimeBlock next{1990, 9, 22, 0, 0, 0};
    double jdLate = 0.0;
    double jdNext = 0.0;
    const double tLate = JulianCenturies(late, 25.0, jdLate);
    const double tNext = JulianCenturies(next, 1.0, jdNext);
    EXPECT_DOUBLE_EQ(jdLate, jdNext);
    EXPECT_EQ(late.weekday, 6);  // Friday, the date as entered
    EXPECT_EQ(next.weekday, 7);
    const double lon = DegMinToRadians(122.20);
    const double lstLate = LocalSiderealTime(tLate, lon, 25.0 * kPi / 12.0);
    const double lstNext = LocalSiderealTime(tNext, lon, 1.0 * kPi / 12.0);
    EXPECT_NEAR(lstLate, lstNext, 1e-9);
    EXPECT_NEAR(lstLate * 12.0 / kPi, 16.887, 5e-4);

    // A negative UT falls on the previous day, the weekday stays that of the entered date.
    DateTimeBlock early{1990, 9, 22, 0, 0, 0};
    double jdEarly = 0.0;
    JulianCenturies(early, -1.0, jdEarly);
    EXPECT_NEAR(jdEarly, jdNext - 2.0 / 24.0, 1e-9);
    EXPECT_EQ(early.weekday, 7);
}

TEST(TimeScalesTest, LocalSiderealTime) {
    struct Case {
        const char* name;
        double t, longitudeDegMin, utHours, hours;
    } const cases[] = {
        {"2000 Jan 1 12h Greenwich", 0.0, 0.0, 12.0, 18.6974},
        {"1990 Jun 15 21:30 UT Seattle", (2448058.395833333 - 2451545.0) / 36525.0, 122.20, 21.5,
         6.938},
    };
    for (const auto& c : cases) {
        const double lst =
            LocalSiderealTime(c.t, DegMinToRadians(c.longitudeDegMin), c.utHours * kPi / 12.0);
        EXPECT_NEAR(lst * 12.0 / kPi, c.hours, 5e-4) << c.name;
        EXPECT_GE(lst, 0.0) << c.name;
        EXPECT_LT(lst, 2.0 * kPi) << c.name;
    }
    EXPECT_NEAR(LocalSiderealTime(0.0, 0.0, kPi), 4.89496, 5e-6);
}

TEST(TimeScalesTest, DamagedInputsNeverHang) {
    // Far-out dates: the month is kept inside the day table and the weekday in 1..7.
    const DateTimeBlock dates[] = {
        {32767, 1, 1, 0, 0, 0}, {2000, 0, 1, 0, 0, 0},         {2000, 99, 1, 0, 0, 0},
        {2000, 1, -5, 0, 0, 0}, {-1, -32768, -32768, 0, 0, 0},
    };
    for (DateTimeBlock time : dates) {
        double julianDay = 0.0;
        const double t = JulianCenturies(time, 0.0, julianDay);
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_GE(time.weekday, 1);
        EXPECT_LE(time.weekday, 7);
    }
    for (double bad : {kNaN, kInf, -kInf, 1e300, -1e300}) {
        const double lst = LocalSiderealTime(bad, bad, bad);
        EXPECT_GE(lst, 0.0) << bad;
        EXPECT_LT(lst, 2.0 * kPi) << bad;
        const double lst2 = LocalSiderealTime(0.1, bad, 0.0);
        EXPECT_GE(lst2, 0.0) << bad;
        EXPECT_LT(lst2, 2.0 * kPi) << bad;
    }
}

TEST(TimeScalesTest, Normalize360) {
    struct Case {
        double in, out;
    } const cases[] = {
        {360.0, 0.0},  {-0.5, 359.5},   {725.0, 5.0},   {0.0, 0.0},    {359.5, 359.5},
        {-720.0, 0.0}, {-725.0, 355.0}, {1e-20, 1e-20}, {-1e-20, 0.0}, {kNaN, 0.0},
        {kInf, 0.0},   {-kInf, 0.0},    {-0.0, 0.0},
    };
    for (const auto& c : cases) {
        const double d = Normalize360(c.in);
        EXPECT_EQ(d, c.out) << c.in;
        EXPECT_FALSE(std::signbit(d)) << c.in;
        if (std::fabs(c.in) < 1e10) {
            EXPECT_FLOAT_EQ(Normalize360(static_cast<float>(c.in)), static_cast<float>(c.out))
                << c.in;
        }
    }
    EXPECT_EQ(Normalize360(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(Normalize360(std::numeric_limits<float>::infinity()), 0.0f);
    for (double huge : {1e300, -1e300, 1e17}) {
        const double d = Normalize360(huge);
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 360.0);
    }
    const float f = Normalize360(3e30f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 360.0f);
}

TEST(TimeScalesTest, SignOfAndDegreesInSign) {
    struct Case {
        float longitude;
        int16_t sign;
        float inSign;
    } const cases[] = {
        {0.0f, 1, 0.0f},
        {29.999f, 1, 29.999f},
        {30.0f, 2, 0.0f},
        {359.99f, 12, 29.99f},
        {123.9f, 5, 3.9f},
        // Outside one turn the same rule goes on counting thirty-degree steps, so the
        // degrees within the sign are always those beyond the last multiple of 30: the
        // ayanamsa of the year 65535 (a year typed as -1) is 907.67, shown as 7.67 (not 577.67).
        {907.67f, 31, 7.67f},
        {360.0f, 13, 0.0f},  // a double just below 360 that rounds up as a single
        {-5.0f, 1, -5.0f},   // trunc(-1/6) is 0
        {-35.0f, 0, -5.0f},  // trunc(-7/6) is -1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SignOf(c.longitude), c.sign) << c.longitude;
        EXPECT_NEAR(DegreesInSign(c.longitude), c.inSign, 1e-4) << c.longitude;
    }
    EXPECT_EQ(SignOf(std::numeric_limits<float>::quiet_NaN()), 1);
    // Beyond the 16-bit range the sign number is held at its ends.
    EXPECT_EQ(SignOf(1e9f), 32767);
    EXPECT_EQ(SignOf(-1e9f), -32768);
}

TEST(TimeScalesTest, ToDegMinRoundsHalfToEvenAndCapsMinutes) {
    struct Case {
        float value;
        double degMin;
    } const cases[] = {
        {12.9999f, 12.59},  // capped, not carried to 13.00
        {12.5f, 12.30},
        {5.875f, 5.52},  // 52.5 minutes: half to even
        {5.125f, 5.08},  // 7.5 minutes
        {0.0f, 0.0},
        {-1.5f, -1.30},
        // Only minutes above 59 are capped: on a negative value the minutes carry the sign
        // and -60 stays, so -0.9999 (-59.994 minutes, nearest -60) gives -0.60.
        {-0.9999f, -0.60},
    };
    for (const auto& c : cases) EXPECT_NEAR(ToDegMin(c.value), c.degMin, 1e-9) << c.value;

    const SplitLongitudeResult split = SplitLongitude(280.38f);
    EXPECT_EQ(split.sign, 10);
    EXPECT_NEAR(split.degreesInSign, 10.23f, 1e-5);
    EXPECT_NEAR(RadiansToHourMin(4.89496), 18.42, 1e-9);
}

TEST(TimeScalesTest, DegMinAndHourMinConversions) {
    EXPECT_NEAR(DegMinToRadians(47.37), (47.0 + 37.0 / 60.0) * kPi / 180.0, 1e-12);
    EXPECT_NEAR(DegMinToRadians(47.75), 48.25 * kPi / 180.0, 1e-12);
    EXPECT_NEAR(DegMinToRadians(-1.30), -1.5 * kPi / 180.0, 1e-12);
    EXPECT_NEAR(HourMinToDecimal(7.30), 7.5, 1e-12);
    EXPECT_NEAR(HourMinToDecimal(-1.30), -1.5, 1e-12);
    EXPECT_NEAR(DecimalToHourMin(7.5), 7.30, 1e-12);
    EXPECT_NEAR(DecimalToHourMin(1.999), 1.5994, 1e-12);  // no cap
}

}  // namespace
}  // namespace velmora
