/*
 * Checks ProgressedMoment: one day after birth for each 365.2422 days of life. Both moments are
 * taken to UT through their own time shift, and the result is given in the chosen shift, rounded
 * to the minute. Bad shifts yield nothing, and day counts include 29 February. In the first case,
 * 16176.2396 days / 365.2422 = 44.2891 days, so 21 March 06:15 plus 44 days 6 h 56 m gives 4 May
 * 13:11.
 */
#include <gtest/gtest.h>

#include <limits>

#include "charts/Progression.h"

namespace velmora {
namespace {

TEST(ProgressionTest, OneDayAfterBirthForEachTropicalYearOfLife) {
    // Expected moments from an independent calculation with Python's datetime: birth in UT +
    // (chosen - birth) / 365.2422, back to the chosen time shift, rounded to the minute.
    struct Case {
        const char* name;
        DateTimeBlock birth;
        double birthShift;  // h.mm
        DateTimeBlock chosen;
        double chosenShift;  // h.mm
        DateTimeBlock progressed;
    };
    const Case cases[] = {
        {"44 years on",
         {1950, 3, 21, 6, 15, 0},
         8.00,
         {1994, 7, 4, 12, 0, 0},
         8.00,
         {1950, 5, 4, 13, 11, 0}},
        {"into the next month and a half minute rounded up",
         {1990, 6, 15, 14, 30, 0},
         7.00,
         {2020, 6, 15, 14, 30, 0},
         7.00,
         {1990, 7, 15, 14, 33, 0}},
        {"across the year end, with another time shift",
         {2000, 12, 31, 23, 50, 0},
         -1.00,
         {2010, 6, 1, 0, 0, 0},
         5.30,
         {2001, 1, 10, 3, 16, 0}},
        {"a date before birth goes back",
         {1950, 3, 21, 6, 15, 0},
         8.00,
         {1940, 1, 1, 0, 0, 0},
         8.00,
         {1950, 3, 11, 1, 0, 0}},
        {"the birth moment itself",
         {1950, 3, 21, 6, 15, 0},
         8.00,
         {1950, 3, 21, 6, 15, 0},
         8.00,
         {1950, 3, 21, 6, 15, 0}},
    };
    for (const Case& c : cases) {
        ChartRecord natal;
        natal.birthTime = c.birth;
        natal.timeShift = c.birthShift;
        // The time shifts use h.mm, so 5.30 is five and a half hours.
        EXPECT_EQ(ProgressedMoment(natal, c.chosen, c.chosenShift), c.progressed) << c.name;
    }
}

TEST(ProgressionTest, FindsNothingForDamagedData) {
    ChartRecord natal;
    natal.birthTime = DateTimeBlock{1950, 3, 21, 6, 15, 0};
    natal.timeShift = 8.0;
    const DateTimeBlock chosen{1994, 7, 4, 12, 0, 0};
    // A NaN chosen shift gives no moment.
    EXPECT_FALSE(ProgressedMoment(natal, chosen, std::numeric_limits<double>::quiet_NaN()));
    // A chosen shift of 1e300 gives no moment.
    EXPECT_FALSE(ProgressedMoment(natal, chosen, 1e300));
    natal.timeShift = -std::numeric_limits<double>::infinity();
    // An infinite birth shift gives no moment either.
    EXPECT_FALSE(ProgressedMoment(natal, chosen, 8.0));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Expected moments by hand: the days between the two moments (counting 29 February where it
// falls) divided by 365.2422, added to the birth, to the nearest minute.
TEST(ProgressionLeapYearTest, DaysCountTheLeapDay) {
    // Both shifts are 0, so only the day counting decides the result.
    struct Case {
        const char* name;
        DateTimeBlock birth;
        DateTimeBlock chosen;
        DateTimeBlock expected;
    };
    const Case cases[] = {
        {"a year holding 29 February: 366 days, 1.002075 d",
         {2000, 2, 28, 12, 0, 0},
         {2001, 2, 28, 12, 0, 0},
         {2000, 2, 29, 12, 3, 0}},
        {"a common year into a leap year's March: 365 days, 0.999337 d",
         {1999, 2, 28, 12, 0, 0},
         {2000, 2, 28, 12, 0, 0},
         {1999, 3, 1, 11, 59, 0}},
        {"a year across 29 February 2000: 366 days",
         {1999, 3, 1, 12, 0, 0},
         {2000, 3, 1, 12, 0, 0},
         {1999, 3, 2, 12, 3, 0}},
    };
    for (const Case& c : cases) {
        ChartRecord natal;
        natal.birthTime = c.birth;
        // For the first case, 366 / 365.2422 = 1.002075 days, and 0.002075 days is about 3
        // minutes, giving 29 February 12:03.
        std::optional<DateTimeBlock> moment = ProgressedMoment(natal, c.chosen, 0.0);
        ASSERT_TRUE(moment) << c.name;
        // The expected moments have weekday 0, so the weekday ProgressedMoment fills in is left
        // out of the comparison.
        moment->weekday = 0;
        EXPECT_EQ(*moment, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace velmora
