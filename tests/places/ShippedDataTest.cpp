#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "ShippedDataFixture.h"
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
    bool certain;
};

TEST_F(ShippedData, AutoTimeShiftOfKnownPlaces) {
    const KnownShift cases[] = {
        {"SEATTLE", 1, 1990, 7, 15, 12, 7.00, false},  // code 1 is always confirmed
        {"NEW YORK CITY", 1, 1990, 1, 15, 12, 5.00, false},
        {"ZURICH", 41, 1990, 1, 15, 12, -1.00, true},
        {"ZURICH", 41, 1990, 7, 15, 12, -2.00, true},
        {"KOLKATA", 91, 1990, 6, 1, 12, -5.30, true},
        {"KATHMANDU", 977, 1990, 6, 1, 12, -5.45, true},
        {"LONDON", 44, 1944, 1, 15, 12, -1.00, true},  // British Summer Time all winter
        {"LONDON", 44, 1944, 6, 15, 12, -2.00, true},  // British Double Summer Time
        {"LONDON", 44, 1990, 1, 15, 12, 0.00, true},
        // Spring forward in Zurich on 25 March 1990 at 02:00: hour 1 is winter, 3 summer.
        {"ZURICH", 41, 1990, 3, 25, 1, -1.00, true},
        {"ZURICH", 41, 1990, 3, 25, 3, -2.00, true},
        // Back on 30 September 1990 at 03:00: hour 1 is summer, 3 winter.
        {"ZURICH", 41, 1990, 9, 30, 1, -2.00, true},
        {"ZURICH", 41, 1990, 9, 30, 3, -1.00, true},
        // Codes spanning zones: each town's area leads to its own zone.
        {"MOSCOW", 7, 1990, 1, 15, 12, -3.00, true},
        {"PERTH", 61, 1990, 1, 15, 12, -8.00, true},
        {"SYDNEY", 61, 1990, 1, 15, 12, -11.00, true},  // summer time
        {"SYDNEY", 61, 1990, 7, 15, 12, -10.00, true},
    };
    CityTable city(Dir());
    TimeTables tables(Dir());
    for (const KnownShift& c : cases) {
        SCOPED_TRACE(std::string(c.town) + " " + std::to_string(c.year) + "-" +
                     std::to_string(c.month) + "-" + std::to_string(c.day) + " " +
                     std::to_string(c.hour));
        const int32_t town = FindTown(city, c.town, c.code);
        ASSERT_GE(town, 0);
        ChartRecord record = ChartAt(city, town, c.year, c.month, c.day, c.hour);
        EXPECT_EQ(AutoTimeShift(tables, record), c.certain);
        EXPECT_NEAR(record.timeShift, c.shift, 1e-6);
    }
}

TEST_F(ShippedData, LocalMeanTimeBeforeTheFirstStandardTime) {
    CityTable city(Dir());
    TimeTables tables(Dir());
    const int32_t kolkata = FindTown(city, "KOLKATA", 91);
    ASSERT_GE(kolkata, 0);
    ChartRecord record = ChartAt(city, kolkata, 1850, 6, 1, 12);
    EXPECT_TRUE(AutoTimeShift(tables, record));
    // 88 degrees 22 minutes east is 5 h 53 min 28 s of time.
    EXPECT_NEAR(record.timeShift, -5.5347, 1e-3);
}

// Charts whose area is 0 under a code that spans zones (old charts, towns typed in by the
// user): the main zone's shift marked doubtful where one zone holds most towns of the code,
// else an estimate from the longitude; a code without rules is estimated too.
TEST_F(ShippedData, ChartsWithoutAnAreaOfTheirOwn) {
    struct Case {
        int code;
        double longitude;
        double shift;
    };
    const Case cases[] = {
        {7, -37.37, -3.00},    // Russia: Moscow's zone, to be confirmed
        {61, -115.52, -7.00},  // Australia has no main zone: 115 deg 52 min east / 15
        {1, 122.20, 8.00},     // the factory default SEATTLE with area 0
        {888, -30.00, -2.00},  // a code no town carries
    };
    TimeTables tables(Dir());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ChartRecord record;
        record.countryCode = static_cast<int16_t>(c.code);
        record.areaCode = 0;
        record.longitude = c.longitude;
        record.birthTime = DateTimeBlock{1990, 1, 15, 12, 0, 0};
        EXPECT_FALSE(AutoTimeShift(tables, record));
        EXPECT_NEAR(record.timeShift, c.shift, 1e-9);
    }
}

}  // namespace
}  // namespace velmora
