/*
 * Checks conversion between universal instants and Seattle's local clock time using the shipped
 * time tables. A shift is held as hours.minutes west of Greenwich, so local time is universal time
 * minus the shift. Each chart test builds a lookup that passes a record to FindTimeShift over one
 * TimeTables. It starts from a record whose date or shift does not match the case, so the expected
 * shift can only come from the new moment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "ShippedDataFixture.h"
#include "places/LocalTimeAtPlace.h"
#include "places/TimeTables.h"

namespace velmora::testing {
namespace {

using namespace std::chrono;

// The digits after the point are minutes, not a fraction of an hour: 5.30 is 5*60+30 = 330, and
// -5.45 is -(5*60+45) = -345; a NaN shift gives 0.
TEST(LocalTimeAtPlace, ShiftMinutes) {
    EXPECT_EQ(ShiftMinutes(5.30), 330);
    EXPECT_EQ(ShiftMinutes(-0.45), -45);
    EXPECT_EQ(ShiftMinutes(8.0), 480);
    EXPECT_EQ(ShiftMinutes(-5.45), -345);
    EXPECT_EQ(ShiftMinutes(std::numeric_limits<double>::quiet_NaN()), 0);
}

sys_seconds Utc(int y, unsigned m, unsigned d, int h, int min, int s = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s};
}

TEST_F(ShippedData, NowAtSeattleIsItsLocalTimeWithItsShift) {
    CityTable city(Dir());
    const int32_t seattle = FindTown(city, "SEATTLE", 1);
    ASSERT_GE(seattle, 0);
    TimeTables tables(Dir());
    const TimeShiftLookup lookup = [&tables](const ChartRecord& r) {
        return FindTimeShift(tables, r);
    };
    struct Case {
        const char* name;
        sys_seconds instant;
        DateTimeBlock local;
        double shift;
    };
    // Seattle keeps Pacific time: 8.00 in winter, 7.00 in summer; in 1990 the clocks went
    // forward on 1 April at 10:00 universal time and back on 28 October at 9:00.
    const Case cases[] = {
        {"summer", Utc(1990, 6, 15, 21, 30, 12), {1990, 6, 15, 14, 30, 12}, 7.0},
        {"winter", Utc(1990, 12, 15, 22, 30), {1990, 12, 15, 14, 30, 0}, 8.0},
        {"the previous day in local time", Utc(1990, 12, 16, 3, 0), {1990, 12, 15, 19, 0, 0}, 8.0},
        {"just after the clocks went forward",
         Utc(1990, 4, 1, 10, 30),
         {1990, 4, 1, 3, 30, 0},
         7.0},
        {"just before they went forward", Utc(1990, 4, 1, 9, 59), {1990, 4, 1, 1, 59, 0}, 8.0},
        {"1:30 the first time", Utc(1990, 10, 28, 8, 30), {1990, 10, 28, 1, 30, 0}, 7.0},
        {"1:30 the second time", Utc(1990, 10, 28, 9, 30), {1990, 10, 28, 1, 30, 0}, 8.0},
    };
    for (const Case& c : cases) {
        // The 1950 chart with shift 8.00 is stale, so the answer must come from the instant:
        // 21:30:12 UT minus 7 h is 14:30:12, and the two 1:30 cases differ only in the shift their
        // instant falls under.
        ChartRecord record = ChartAt(city, seattle, 1950, 1, 1, 12);
        record.timeShift = 8.0;
        SetLocalTimeAt(record, c.instant, lookup);
        EXPECT_EQ(record.birthTime, c.local) << c.name;
        EXPECT_EQ(record.timeShift, c.shift) << c.name;
    }
}

TEST_F(ShippedData, ASecondChartInDecemberGetsItsOwnShift) {
    // A June birth in Seattle has 7.00; its transit chart for December has 8.00.
    CityTable city(Dir());
    const int32_t seattle = FindTown(city, "SEATTLE", 1);
    ASSERT_GE(seattle, 0);
    ChartRecord second = ChartAt(city, seattle, 1990, 12, 15, 14);
    second.timeShift = 7.0;
    // The stale 7.00 is replaced by the shift found for the record's own December date.
    const TimeShiftFinding finding = GiveAutomaticShift(Dir(), second);
    EXPECT_EQ(second.timeShift, 8.0);
    EXPECT_TRUE(finding.certain);
}

TEST_F(ShippedData, AMomentFoundWithAnotherDatesShiftIsReadAtItsOwn) {
    // A progressed moment of a Seattle chart, found with the 8.00 of a December date, falls in
    // July: the same instant (22:00 universal time) is 15:00 summer time there.
    CityTable city(Dir());
    const int32_t seattle = FindTown(city, "SEATTLE", 1);
    ASSERT_GE(seattle, 0);
    TimeTables tables(Dir());
    const TimeShiftLookup lookup = [&tables](const ChartRecord& r) {
        return FindTimeShift(tables, r);
    };
    struct Case {
        const char* name;
        DateTimeBlock found;
        double foundShift;
        DateTimeBlock local;
        double shift;
    };
    const Case cases[] = {
        {"winter shift read in summer", {1990, 7, 22, 14, 0, 0}, 8.0, {1990, 7, 22, 15, 0, 0}, 7.0},
        {"summer shift read in winter",
         {1990, 12, 31, 23, 30, 0},
         7.0,
         {1990, 12, 31, 22, 30, 0},
         8.0},
        {"the right shift stays", {1990, 6, 15, 14, 30, 0}, 7.0, {1990, 6, 15, 14, 30, 0}, 7.0},
    };
    for (const Case& c : cases) {
        ChartRecord record = ChartAt(city, seattle, 1950, 1, 1, 12);
        // The found time plus its shift gives the instant, read again under the shift then in
        // force: 14:00 + 8 = 22:00 UT in July, minus 7 = 15:00; 23:30 + 7 = 06:30 UT on 1 January,
        // minus 8 = 22:30 on 31 December.
        SetMomentAtPlace(record, c.found, c.foundShift, lookup);
        EXPECT_EQ(record.birthTime, c.local) << c.name;
        EXPECT_EQ(record.timeShift, c.shift) << c.name;
    }
}

}  // namespace
}  // namespace velmora::testing
