/*
 * Checks that midpoints are formed for each pair of points flagged in pointAspected, placed
 * halfway along the shorter arc, and returned in ascending longitude, each with the flagged points
 * that lie close to it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SecondChartFixture.h"
#include "secondchart/MidPoints.h"

namespace velmora {
namespace {

TEST(MidPointsTest, HalfwayAlongTheShorterArcWithThePointsNearIt) {
    AspectSettings settings{};
    ChartRecord record;
    settings.pointAspected[kSun] = 1;
    settings.pointAspected[kMoon] = 1;
    settings.pointAspected[kMercury] = 1;
    settings.pointAspected[kVenus] = 1;
    // Mars sits exactly on the Sun/Moon midpoint at 5, yet must stay out of the near list.
    settings.pointAspected[kMars] = 0;  // not used in aspects: neither a member nor near
    record.calc.point[kSun] = 350.0;
    record.calc.point[kMoon] = 20.0;
    record.calc.point[kMercury] = 6.5;  // 1.5 from the Sun/Moon mid-point at 5: near
    // 186.6 - 6.5 = 180.1, so the shorter arc runs forward from Venus (179.9 degrees) and the
    // midpoint is 186.6 + 89.95 = 276.55, not 96.55.
    record.calc.point[kVenus] = 186.6;  // just over opposite Mercury: the shorter arc goes back
    record.calc.point[kMars] = 5.0;

    const std::vector<MidPoint> mids = ComputeMidPoints(record, settings);
    // Sun 350 and Moon 20 are 30 degrees apart across 0, giving midpoint 5; Sun and Mercury are
    // 16.5 apart, giving 358.25.
    const std::vector<MidPoint> expected = {
        {kSun, kMercury, 358.25, {}}, {kSun, kMoon, 5.0, {kMercury}},
        {kMoon, kMercury, 13.25, {}}, {kMercury, kVenus, 276.55, {}},
        {kMoon, kVenus, 103.3, {}},   {kSun, kVenus, 268.3, {}},
    };
    ASSERT_EQ(mids.size(), expected.size());
    // The function's output is compared in ascending longitude.
    std::vector<MidPoint> sorted = expected;
    std::sort(sorted.begin(), sorted.end(),
              [](const MidPoint& a, const MidPoint& b) { return a.longitude < b.longitude; });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(mids[i].first, sorted[i].first) << i;
        EXPECT_EQ(mids[i].second, sorted[i].second) << i;
        EXPECT_NEAR(mids[i].longitude, sorted[i].longitude, 1e-9) << i;
        EXPECT_EQ(mids[i].near, sorted[i].near) << i;
    }
}

}  // namespace
}  // namespace velmora
