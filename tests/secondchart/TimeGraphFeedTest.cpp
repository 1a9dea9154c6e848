/*
 * Tests DistanceFromExact, the gap between a moving longitude and the exact angle of an aspect
 * kind. It also tests TransitGraphOf, which samples a PositionSource over a query's period and
 * builds one row per transiting point, kind and natal point found. Each row has its exact minutes
 * and time-ordered samples of distance and retrograde flag. SteadyBody stands in for the ephemeris
 * so that every expected minute and distance can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SecondChartFixture.h"
#include "secondchart/TimeGraphFeed.h"

namespace velmora {
namespace {

// A body moving one degree a day from 10 degrees at the start of 1970, retrograde from day 8
// on (the flag only; the longitude keeps growing).
class SteadyBody : public PositionSource {
public:
    // The body index is ignored, so whichever point is queried moves one degree a day.
    BodyPosition Position(int, double julianDayUt) const override {
        const double days = julianDayUt - kJulianDayOfMinuteZero;
        return {10.0 + days, days >= 8.0};
    }
};

TEST(TimeGraphFeedTest, DistanceFromExact) {
    struct Case {
        const char* name;
        double moving, natal;
        int kind;
        double expected;
    };
    // Worked values: 281 + 90 = 371, which is 11, one degree past the square. Sextile 100 against
    // 161 is 61 apart, one over. Kind 7 gets the value 180.
    const Case cases[] = {
        {"conjunction across 0", 359.5, 0.5, 1, 1.0},
        {"sextile either side", 100.0, 161.0, 2, 1.0},
        {"square from behind", 10.0, 281.0, 3, 1.0},
        {"opposition", 0.0, 179.25, 5, 0.75},
        {"trine", 0.0, 240.0, 4, 0.0},
        {"other kind", 0.0, 0.0, 7, 180.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DistanceFromExact(c.moving, c.natal, c.kind), c.expected, 1e-9) << c.name;
}

TEST(TimeGraphFeedTest, OneRowPeakingAtTheExactMinute) {
    ChartRecord natal = ComputedChart(DateTimeBlock{1960, 1, 1, 12, 0, 0});
    // 10 + 5 days = 15, at minute 5 x 1440 = 7200.
    natal.calc.point[kSun] = 15.0;  // reached on day 5
    TransitQuery query;
    query.fromUtMinute = 0;
    query.toUtMinute = 10 * 1440;
    query.transiting = {kSaturn};
    query.natal = {kSun};
    query.kinds[1] = true;
    const TransitGraphData data = TransitGraphOf(SteadyBody(), natal, query);
    ASSERT_EQ(data.rows.size(), 1u);
    const TransitRow& row = data.rows[0];
    EXPECT_EQ(row.transiting, kSaturn);
    EXPECT_EQ(row.kind, 1);
    EXPECT_EQ(row.natal, kSun);
    ASSERT_EQ(row.exactMinutes.size(), 1u);
    EXPECT_NEAR(static_cast<double>(row.exactMinutes[0]), 5 * 1440, 1.0);
    // Samples in time order over the whole period, the exact minute among them.
    EXPECT_TRUE(
        std::is_sorted(row.samples.begin(), row.samples.end(),
                       [](const auto& a, const auto& b) { return a.utMinute < b.utMinute; }));
    // At least the fixed number of samples, with the exact minute among them.
    EXPECT_GE(row.samples.size(), static_cast<size_t>(kTransitGraphSamples));
    EXPECT_EQ(row.samples.front().utMinute, 0);
    EXPECT_LT(row.samples.back().utMinute, query.toUtMinute);
    const auto exact = std::find_if(row.samples.begin(), row.samples.end(), [&](const auto& s) {
        return s.utMinute == row.exactMinutes[0];
    });
    ASSERT_NE(exact, row.samples.end());
    EXPECT_LT(exact->distance, 0.001);
    // At minute 0 the body is at 10, five degrees short of 15.
    EXPECT_NEAR(row.samples.front().distance, 5.0, 1e-6);
    EXPECT_FALSE(row.samples.front().retrograde);
    // The last sample falls after day 8, where SteadyBody raises the flag.
    EXPECT_TRUE(row.samples.back().retrograde);
}

TEST(TimeGraphFeedTest, NothingFoundGivesNoRows) {
    const ChartRecord natal = ComputedChart(DateTimeBlock{1960, 1, 1, 12, 0, 0});
    TransitQuery query;
    query.fromUtMinute = 100;
    // from equals to, so nothing is sampled. The period start is still echoed in the result.
    query.toUtMinute = 100;  // an empty period
    query.transiting = {kSaturn};
    query.natal = {kSun};
    query.kinds[1] = true;
    const TransitGraphData data = TransitGraphOf(SteadyBody(), natal, query);
    EXPECT_TRUE(data.rows.empty());
    EXPECT_EQ(data.fromUtMinute, 100);
}

}  // namespace
}  // namespace velmora
