/*
 * Tests StepMinutes, which reads a step written as days.hours into minutes, and ComputePrevisions.
 * ComputePrevisions starts at the moving chart's birth time and yields the requested number of
 * moments, each one step apart. Each moment carries the moving chart's cross aspects to the natal
 * chart and their totals. Both functions give nothing for an unreadable step, and
 * ComputePrevisions also gives nothing for a moment past the calendar.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SecondChartFixture.h"
#include "secondchart/Previsions.h"

namespace velmora {
namespace {

TEST(PrevisionsTest, StepsAreReadAsDaysAndHours) {
    struct Case {
        const char* name;
        double step;
        std::optional<int64_t> minutes;
    };
    // The fraction is read as hours: 1.12 is 24 + 12 = 36 hours, and 2.23 is 48 + 23 = 71 hours.
    // 2.24 is refused because the hour part must stay below 24.
    const Case cases[] = {
        {"seven days", 7.00, 7 * 1440},
        {"a day and twelve hours", 1.12, 36 * 60},
        {"six hours", 0.06, 360},
        {"23 hours is the last hour count", 2.23, 71 * 60},
        {"24 hours is not an hour count", 2.24, std::nullopt},
        {"negative", -1.0, std::nullopt},
        {"not a number", std::nan(""), std::nullopt},
        {"infinite", INFINITY, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(StepMinutes(c.step), c.minutes) << c.name;
}

TEST(PrevisionsTest, MomentsStepAcrossMonthAndYearEnds) {
    struct Case {
        const char* name;
        DateTimeBlock start;
        double step;
        std::vector<DateTimeBlock> expected;  // date and time of each moment, weekday aside
    };
    // 0.12 is 12 hours, so 2024-02-28 18:00 reaches the leap day 29 at 06:00. 3.01 is 73 hours, so
    // 12-25 23:30 reaches 12-29 00:30.
    const Case cases[] = {
        {"into March of a leap year",
         {2024, 2, 28, 18, 0, 0},
         0.12,
         {{2024, 2, 28, 18, 0, 0},
          {2024, 2, 29, 6, 0, 0},
          {2024, 2, 29, 18, 0, 0},
          {2024, 3, 1, 6, 0, 0}}},
        {"into the next year",
         {2023, 12, 25, 23, 30, 0},
         3.01,
         {{2023, 12, 25, 23, 30, 0}, {2023, 12, 29, 0, 30, 0}, {2024, 1, 1, 1, 30, 0}}},
    };
    const AspectSettings settings = DefaultAspectSettings();
    const ChartRecord natal = ComputedChart({1970, 4, 10, 8, 0, 0});
    for (const Case& c : cases) {
        ChartRecord moving = natal;
        // Only the start time changes, and the first moment is that start itself.
        moving.birthTime = c.start;
        const auto steps =
            ComputePrevisions(natal, moving, c.step, static_cast<int>(c.expected.size()), settings);
        ASSERT_TRUE(steps) << c.name;
        ASSERT_EQ(steps->size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            DateTimeBlock time = (*steps)[i].time;
            // The expected blocks leave weekday at zero.
            time.weekday = 0;
            EXPECT_EQ(time, c.expected[i]) << c.name << " " << i;
            // The moment's aspects are the moving chart's to the natal chart, with their totals.
            const PrevisionStep& step = (*steps)[i];
            EXPECT_EQ(step.aspects, FindCrossAspects(step.chart, natal, settings));
            EXPECT_EQ(step.totals.Global(), TotalsOf(step.aspects).Global());
        }
    }
}

TEST(PrevisionsTest, AnUnreadableStepOrAMomentOutsideTheCalendarGivesNothing) {
    const AspectSettings settings = DefaultAspectSettings();
    const ChartRecord natal = ComputedChart({1970, 4, 10, 8, 0, 0});
    ChartRecord moving = natal;
    // 1.30 would be 30 hours, which is not an hour count.
    EXPECT_FALSE(ComputePrevisions(natal, moving, 1.30, 3, settings));
    // 32767 is the largest int16_t year. Steps of 20 days carry the third moment into a year that
    // cannot be stored.
    moving.birthTime = {32767, 12, 1, 0, 0, 0};
    EXPECT_FALSE(ComputePrevisions(natal, moving, 20.0, 3, settings));
}

}  // namespace
}  // namespace velmora
