#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "ShippedDataFixture.h"
#include "engine/text/FixedText.h"
#include "places/AutoTimeShift.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"
#include "places/DbfTable.h"
#include "places/Locality.h"
#include "places/TimeTables.h"

namespace velmora {
namespace {

using testing::ShippedData;

// Keys of successive records must rise strictly over `keyLength` characters, or a search can
// miss a record or land on the wrong one of two equal keys.
void ExpectStrictlySorted(DbfTable& table, size_t keyLength, const char* name) {
    ASSERT_GT(table.RecordCount(), 0) << name;
    ASSERT_LE(table.RecordCount(), 32767) << name;
    std::string previous = table.RecordKey(table.ReadRecord(0)).substr(0, keyLength);
    for (int32_t i = 1; i < table.RecordCount(); ++i) {
        const std::string key = table.RecordKey(table.ReadRecord(i)).substr(0, keyLength);
        ASSERT_LT(previous, key) << name << " record " << i;
        previous = key;
    }
}

TEST_F(ShippedData, TablesAreSortedWithUniqueKeys) {
    CityTable city(Dir());
    ExpectStrictlySorted(city, city.RecordLength() - 1, "city.dbf");
    CountryTable countries(Dir());
    ExpectStrictlySorted(countries, 3, "countrye.dbf");
    TimeTables tables(Dir());
    ExpectStrictlySorted(tables, tables.FieldLength(1) + tables.FieldLength(2) + 11, "time1.dbf");
    ExpectStrictlySorted(tables.Zones(), tables.Zones().FieldLength(1) + 11, "time2.dbf");
}

TEST_F(ShippedData, EveryTownIsFoundByItsNameAndHasACountryName) {
    CityTable city(Dir());
    CountryTable countries(Dir());
    std::set<int> codes;
    for (int32_t i = 0; i < city.RecordCount(); ++i) {
        const Locality town = ReadLocality(city, i);
        ASSERT_FALSE(town.name.empty()) << i;
        ASSERT_LE(town.name.size(), 29u) << town.name;
        for (char c : town.name)
            ASSERT_TRUE(c >= 0x20 && c < 0x7f && !std::islower(c)) << town.name;
        ASSERT_EQ(FindTown(city, town.name, town.countryCode), i) << town.name;
        ASSERT_LE(std::abs(town.latitude), 90.0) << town.name;
        ASSERT_LE(std::abs(town.longitude), 180.0) << town.name;
        codes.insert(town.countryCode);
    }
    for (int code : codes) EXPECT_NE(CountryName(countries, code), "") << code;
    EXPECT_EQ(CountryName(countries, 41), "Switzerland");
    EXPECT_EQ(CountryName(countries, 1876), "Jamaica");
    EXPECT_EQ(CountryName(countries, 77), "Kazakhstan");
    EXPECT_EQ(CountryName(countries, 7), "Russia");
    EXPECT_EQ(CountryName(countries, 0), "");
}

TEST_F(ShippedData, DefaultLocalitySeattleIsInTheTable) {
    CityTable city(Dir());
    // Typing the name starts the browser on a locality that begins with it.
    EXPECT_EQ(ReadLocality(city, LocalityStartPosition(city, "SEATTLE")).name.substr(0, 7),
              "SEATTLE");
    const int32_t seattle = FindTown(city, "SEATTLE", 1);
    ASSERT_GE(seattle, 0);
    // The factory default coordinates are 47.37 north, 122.20 west.
    EXPECT_NEAR(ReadLocality(city, seattle).latitude, 47.37, 0.015);
    EXPECT_NEAR(ReadLocality(city, seattle).longitude, 122.20, 0.015);
    EXPECT_GE(FindTown(city, "LONDON", 44), 0);
}

struct KnownShift {
    const char* town;
    int code;
    int year, month, day, hour;
    double shift;
    TimeShiftReason reason;
    const char* zone;  // "" for an estimate
    std::optional<bool> summer;
};

TEST_F(ShippedData, AutoTimeShiftOfKnownPlaces) {
    using R = TimeShiftReason;
    // Expected offsets and summer times from the tz database's history of each zone.
    const KnownShift cases[] = {
        {"SEATTLE", 1, 1990, 6, 15, 14, 7.00, R::kNone, "America/Los_Angeles", true},
        {"SEATTLE", 1, 1990, 12, 15, 14, 8.00, R::kNone, "America/Los_Angeles", false},
        {"NEW YORK CITY", 1, 1990, 1, 15, 12, 5.00, R::kNone, "America/New_York", false},
        {"ZURICH", 41, 1990, 1, 15, 12, -1.00, R::kNone, "Europe/Zurich", false},
        {"ZURICH", 41, 1990, 7, 15, 12, -2.00, R::kNone, "Europe/Zurich", true},
        {"KOLKATA", 91, 1990, 6, 1, 12, -5.30, R::kNone, "Asia/Kolkata", false},
        {"KATHMANDU", 977, 1990, 6, 1, 12, -5.45, R::kNone, "Asia/Kathmandu", false},
        {"LONDON", 44, 1944, 1, 15, 12, -1.00, R::kNone, "Europe/London", true},  // BST all winter
        {"LONDON", 44, 1944, 6, 15, 12, -2.00, R::kNone, "Europe/London", true},  // double BST
        {"LONDON", 44, 1990, 1, 15, 12, 0.00, R::kNone, "Europe/London", false},
        // Spring forward in Zurich on 25 March 1990 at 02:00: hour 1 is winter, hour 2 does
        // not exist, hour 3 is summer.
        {"ZURICH", 41, 1990, 3, 25, 1, -1.00, R::kNone, "Europe/Zurich", false},
        {"ZURICH", 41, 1990, 3, 25, 2, -1.00, R::kSkippedHour, "Europe/Zurich", false},
        {"ZURICH", 41, 1990, 3, 25, 3, -2.00, R::kNone, "Europe/Zurich", true},
        // Back on 30 September 1990 at 03:00: hour 1 is summer, hour 2 happens twice, 3 winter.
        {"ZURICH", 41, 1990, 9, 30, 1, -2.00, R::kNone, "Europe/Zurich", true},
        {"ZURICH", 41, 1990, 9, 30, 2, -2.00, R::kRepeatedHour, "Europe/Zurich", true},
        {"ZURICH", 41, 1990, 9, 30, 3, -1.00, R::kNone, "Europe/Zurich", false},
        // Codes spanning zones: each town's area leads to its own zone, certain.
        {"MOSCOW", 7, 1990, 1, 15, 12, -3.00, R::kNone, "Europe/Moscow", false},
        {"PERTH", 61, 1990, 1, 15, 12, -8.00, R::kNone, "Australia/Perth", false},
        {"SYDNEY", 61, 1990, 1, 15, 12, -11.00, R::kNone, "Australia/Sydney", true},
        {"SYDNEY", 61, 1990, 7, 15, 12, -10.00, R::kNone, "Australia/Sydney", false},
        // Local mean time before the first standard time: 88 degrees 22 minutes east is
        // 5 h 53 min 28 s of time.
        {"KOLKATA", 91, 1850, 6, 1, 12, -5.5347, R::kEstimated, "", std::nullopt},
    };
    CityTable city(Dir());
    TimeTables tables(Dir());
    for (const KnownShift& c : cases) {
        SCOPED_TRACE(std::string(c.town) + " " + std::to_string(c.year) + "-" +
                     std::to_string(c.month) + "-" + std::to_string(c.day) + " " +
                     std::to_string(c.hour));
        const int32_t town = FindTown(city, c.town, c.code);
        ASSERT_GE(town, 0);
        const TimeShiftFinding finding =
            FindTimeShift(tables, ChartAt(city, town, c.year, c.month, c.day, c.hour));
        EXPECT_EQ(finding.reason, c.reason);
        EXPECT_EQ(finding.certain, c.reason == R::kNone);
        EXPECT_NEAR(finding.shift, c.shift, 1e-4);
        EXPECT_EQ(finding.zoneName, c.zone);
        EXPECT_EQ(finding.summerTime, c.summer);
    }
}

TEST_F(ShippedData, TheRepeatedHourOfSeattleNamesBothShifts) {
    // 28 October 1990, 1:30: first summer time (7.00), an hour later standard time (8.00).
    CityTable city(Dir());
    TimeTables tables(Dir());
    const int32_t seattle = FindTown(city, "SEATTLE", 1);
    ASSERT_GE(seattle, 0);
    ChartRecord record = ChartAt(city, seattle, 1990, 10, 28, 1);
    record.birthTime.minute = 30;
    const TimeShiftFinding finding = FindTimeShift(tables, record);
    EXPECT_EQ(finding.reason, TimeShiftReason::kRepeatedHour);
    EXPECT_EQ(finding.shifts, (std::vector<double>{7.0, 8.0}));
    EXPECT_EQ(TimeShiftQuestion(finding),
              "This local time happened twice: the clocks were put back over it. The shift is "
              "7.00 the first time and 8.00 the second.");
}

TEST_F(ShippedData, AChartWithoutAnAreaTakesItsTownsArea) {
    // The factory default locality SEATTLE carries area 0; the town of that name under code 1
    // has area 3 (Pacific), so June 1990 is 7.00, certain. A name no town of the code has,
    // or a town whose namesakes lie in other areas, stays without one.
    struct Case {
        const char* locality;
        int code;
        double longitude;
        double shift;
        TimeShiftReason reason;
    };
    const Case cases[] = {
        {"SEATTLE", 1, 122.20, 7.00, TimeShiftReason::kNone},
        {"seattle", 1, 122.20, 7.00, TimeShiftReason::kNone},
        {"NOWHERE AT ALL", 1, 122.20, 8.00, TimeShiftReason::kEstimated},
        {"MOSCOW", 7, -37.37, -4.00, TimeShiftReason::kNone},
        {"", 7, -37.37, -4.00, TimeShiftReason::kMainZone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locality);
        ChartRecord record;
        SetFieldText(record.locality, c.locality);
        record.countryCode = static_cast<int16_t>(c.code);
        record.longitude = c.longitude;
        record.birthTime = DateTimeBlock{1990, 6, 15, 14, 30, 0};
        const TimeShiftFinding finding = FindTimeShift(Dir(), record);
        EXPECT_EQ(finding.shift, c.shift);
        EXPECT_EQ(finding.reason, c.reason);
        EXPECT_EQ(record.areaCode, 0);
    }
}

// Charts whose area is 0 under a code that spans zones (old charts, towns typed in by the
// user): the main zone's shift marked doubtful where one zone holds most towns of the code,
// else an estimate from the longitude; a code without rules is estimated too.
TEST_F(ShippedData, ChartsWithoutAnAreaOfTheirOwn) {
    struct Case {
        int code;
        double longitude;
        double shift;
        TimeShiftReason reason;
    };
    const Case cases[] = {
        // Russia: Moscow's zone, to be confirmed
        {7, -37.37, -3.00, TimeShiftReason::kMainZone},
        // Australia has no main zone: 115 deg 52 min east / 15
        {61, -115.52, -7.00, TimeShiftReason::kEstimated},
        // the factory default SEATTLE with area 0
        {1, 122.20, 8.00, TimeShiftReason::kEstimated},
        // a code no town carries
        {888, -30.00, -2.00, TimeShiftReason::kEstimated},
    };
    TimeTables tables(Dir());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ChartRecord record;
        record.countryCode = static_cast<int16_t>(c.code);
        record.areaCode = 0;
        record.longitude = c.longitude;
        record.birthTime = DateTimeBlock{1990, 1, 15, 12, 0, 0};
        EXPECT_EQ(FindTimeShift(tables, record).reason, c.reason);
        EXPECT_FALSE(AutoTimeShift(tables, record));
        EXPECT_NEAR(record.timeShift, c.shift, 1e-9);
    }
}

}  // namespace
}  // namespace velmora
