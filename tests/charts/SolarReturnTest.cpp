#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "charts/CivilMinutes.h"
#include "charts/SolarReturn.h"
#include "engine/ChartEngine.h"
#include "engine/TimeScales.h"

namespace velmora {
namespace {

// The tropical Sun of a record as the chart computation gives it.
double ComputedSun(DateTimeBlock time, double timeShift) {
    ChartRecord record;
    record.birthTime = time;
    record.timeShift = timeShift;
    record.sidereal = 0;
    ComputeChart(record);
    return record.calc.point[kSun];
}

double WrappedDistance(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Universal time of a local moment, in minutes from 1970.
double UtMinutes(const DateTimeBlock& time, double timeShift) {
    return static_cast<double>(MinutesOf(time)) + HourMinToDecimal(timeShift) * 60.0;
}

TEST(SolarReturnTest, FindsTheSunsReturnInTheYearOfTheAge) {
    struct Case {
        const char* name;
        DateTimeBlock birth;
        double birthShift;  // h.mm
        int age;
        double returnShift;  // h.mm, the time shift of the solar-return chart
    };
    const Case cases[] = {
        {"mid-year birth", {1990, 6, 15, 14, 30, 0}, 7.00, 30, 7.00},
        {"29 February into a common year", {2000, 2, 29, 12, 0, 0}, 0.0, 1, 0.0},
        {"29 February into the next leap year", {2000, 2, 29, 23, 59, 0}, 0.0, 4, 0.0},
        {"Sun just before 0 Aries", {2000, 3, 19, 20, 0, 0}, 0.0, 25, 0.0},
        {"Sun just past 0 Aries", {2000, 3, 20, 20, 0, 0}, 0.0, 7, 0.0},
        {"new year's eve into another time shift", {1950, 12, 31, 23, 40, 0}, -1.30, 44, 5.30},
        {"age 0 is the birth itself", {1950, 3, 21, 6, 15, 0}, 8.00, 0, 8.00},
    };
    for (const Case& c : cases) {
        ChartRecord natal;
        natal.birthTime = c.birth;
        natal.timeShift = c.birthShift;
        // The search reads the birth data, not a stored computation or the zodiac setting.
        natal.sidereal = 1;
        natal.calc.point[kSun] = 123.0;
        const std::optional<DateTimeBlock> moment = SolarReturnMoment(natal, c.age, c.returnShift);
        ASSERT_TRUE(moment) << c.name;
        const double natalSun = ComputedSun(c.birth, c.birthShift);
        // Within a minute's motion of the Sun (about 0.0007 degrees), far inside the chart's
        // precision of one minute of arc.
        EXPECT_LT(WrappedDistance(ComputedSun(*moment, c.returnShift), natalSun), 0.0005) << c.name;
        // Independent check: the engine's mean Sun keeps a tropical year of 365.2422 days, so
        // the return lies near birth + age years of that length; the slowly turning perigee
        // shifts the true Sun by well under an hour over these ages, a wrong day by 1440
        // minutes.
        const double expected = UtMinutes(c.birth, c.birthShift) + c.age * 365.2422 * 1440.0;
        EXPECT_NEAR(UtMinutes(*moment, c.returnShift), expected, 60.0) << c.name;
        EXPECT_EQ(moment->year, c.birth.year + c.age) << c.name;
    }
}

TEST(SolarReturnTest, WrapCasesReallyStraddleZeroAries) {
    // The two births of the table chosen near the equinox lie either side of 0 degrees.
    EXPECT_GT(ComputedSun({2000, 3, 19, 20, 0, 0}, 0.0), 359.0);
    EXPECT_LT(ComputedSun({2000, 3, 20, 20, 0, 0}, 0.0), 1.0);
}

TEST(SolarReturnTest, FindsNothingForDamagedDataOrAYearOutOfRange) {
    ChartRecord natal;
    natal.birthTime = DateTimeBlock{1950, 3, 21, 6, 15, 0};
    natal.timeShift = 8.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(SolarReturnMoment(natal, 10, nan));
    EXPECT_FALSE(SolarReturnMoment(natal, 10, inf));
    EXPECT_FALSE(SolarReturnMoment(natal, 32767 - 1950 + 1, 8.0));
    EXPECT_FALSE(SolarReturnMoment(natal, -1951, 8.0));
    natal.timeShift = nan;
    EXPECT_FALSE(SolarReturnMoment(natal, 10, 8.0));
}

TEST(CivilMinutesTest, CountsMinutesAcrossMonthsYearsAndTheEpoch) {
    struct Case {
        const char* name;
        DateTimeBlock time;
        int64_t minutes;
    };
    const Case cases[] = {
        {"the epoch", {1970, 1, 1, 0, 0, 0}, 0},
        {"a minute before", {1969, 12, 31, 23, 59, 0}, -1},
        {"leap day 2000", {2000, 2, 29, 12, 0, 0}, 11016LL * 1440 + 720},
        {"first of our era", {1, 1, 1, 0, 0, 0}, -719162LL * 1440},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinutesOf(c.time), c.minutes) << c.name;
        EXPECT_EQ(DateTimeOfMinutes(c.minutes), c.time) << c.name;
    }
    // Day 0 and 24:00 carry into the neighbouring month and day.
    EXPECT_EQ(MinutesOf({2000, 3, 0, 24, 0, 0}), MinutesOf({2000, 3, 1, 0, 0, 0}));
    EXPECT_FALSE(DateTimeOfMinutes(-719162LL * 1440 - 1));  // year 0
    EXPECT_FALSE(DateTimeOfMinutes(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(DateTimeOfMinutes(MinutesOf({32767, 12, 31, 23, 59, 0})),
              (DateTimeBlock{32767, 12, 31, 23, 59, 0}));
}

}  // namespace
}  // namespace velmora
