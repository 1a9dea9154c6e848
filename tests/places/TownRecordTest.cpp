/*
 * Checks the conversion between a record of the city table and the TownEntry edited for it.
 * TownEntryFromRecord splits signed coordinates into a magnitude and a direction and drops
 * padding. BuildTownRecord writes the entry back at the field widths, cutting long text and
 * refusing a coordinate that does not fit. SelectCountryEntry finds a country by the start of its
 * text. The fixture writes a city table with one row, a five-column table without a population,
 * and a country table of three entries.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DbfFixture.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"
#include "places/TownRecord.h"

namespace velmora {
namespace {

using testing::MakeDbf;
using testing::TempDir;

// The city row is BERN in country 41 with a blank area, latitude 46.57, longitude -7.26 and
// population 134000, padded to the field widths 10, 3, 4, 6, 7 and 9.
class TownRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write(
            kCityFileName,
            MakeDbf(
                {{"NAME", 10}, {"COUNTRY", 3}, {"AREA", 4}, {"LAT", 6}, {"LON", 7}, {"POP", 9}},
                {"BERN      " + std::string(" 41") + "    " + " 46.57" + "  -7.26" + "134000   "}));
        dir.Write("five.dbf",
                  MakeDbf({{"NAME", 10}, {"COUNTRY", 3}, {"AREA", 4}, {"LAT", 6}, {"LON", 7}}, {}));
        dir.Write(kCountryFileName,
                  MakeDbf({{"CODE", 3}, {"NAME", 14}},
                          {"  1United States", " 41Switzerland", " 61Australia"}));
    }
    TempDir dir;
};

// In this table a minus sign marks south on the latitude and east on the longitude: "-7.26" reads
// as 7.26 east, and " 151.12" reads as 151.12 west.
TEST_F(TownRecordTest, SetUpShowsMagnitudesAndDirections) {
    CityTable table(dir.dataDir());
    const TownEntry entry = TownEntryFromRecord(table, table.ReadRecord(0));
    EXPECT_EQ(entry.name, "BERN");
    EXPECT_EQ(entry.areaCode, "");
    EXPECT_DOUBLE_EQ(entry.latitude, 46.57);
    EXPECT_TRUE(entry.north);
    EXPECT_DOUBLE_EQ(entry.longitude, 7.26);
    EXPECT_TRUE(entry.east);
    EXPECT_EQ(entry.population, "134000");  // the stored population, without its padding
    // A blank record is filled field by field as text, so the reading can be checked without a row
    // in the file.
    std::string southWest = table.BlankRecord();
    table.SetFieldOfText(southWest, kCityLatitude, "-33.52");
    table.SetFieldOfText(southWest, kCityLongitude, " 151.12");
    const TownEntry sydney = TownEntryFromRecord(table, southWest);
    EXPECT_FALSE(sydney.north);
    EXPECT_DOUBLE_EQ(sydney.latitude, 33.52);
    EXPECT_FALSE(sydney.east);
    EXPECT_DOUBLE_EQ(sydney.longitude, 151.12);
    // Blank coordinate fields read as zero, and zero counts as north and east.
    const TownEntry blank = TownEntryFromRecord(table, table.BlankRecord());
    EXPECT_TRUE(blank.north);
    EXPECT_TRUE(blank.east);  // a longitude of 0 is shown as east
}

// Expected record: the name is cut to 9 characters and padded to 10. The country code is the first
// three characters of " 61Australia". " 22222" keeps its last four characters "2222". South and
// east both give a minus sign, "-33.52" and "-151.12". The population is cut to "400000000".
TEST_F(TownRecordTest, OkWritesTheFieldsOfTheRecord) {
    CityTable table(dir.dataDir());
    CountryTable countries(dir.dataDir());
    const std::vector<std::string> entries = CountryEntries(countries);
    ASSERT_EQ(entries.size(), 3u);
    TownEntry entry;
    entry.name = "SYDNEY CITY CENTRE";  // at most 9 characters kept
    entry.countrySelected = true;
    entry.countryEntry = entries[2];
    entry.areaCode = " 22222";  // at most 4, right-aligned
    entry.latitude = 33.52;
    entry.north = false;
    entry.longitude = 151.12;
    entry.east = true;
    entry.population = "4000000000 ";  // at most 9
    const std::optional<std::string> text = BuildTownRecord(table, table.BlankRecord(), entry);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text,
              std::string("SYDNEY CI ") + " 61" + "2222" + "-33.52" + "-151.12" + "400000000");

    entry.north = true;
    entry.east = false;
    entry.countrySelected = false;  // keeps field 2 of the record given
    // Characters 10 to 29 are the country, area, latitude and longitude fields: " 61" kept from
    // the old record, "2222", and both coordinates now without a sign, since north and west are
    // the unsigned directions.
    EXPECT_EQ(BuildTownRecord(table, *text, entry)->substr(10, 20), " 612222 33.52 151.12");
}

// Shown without padding and stored right-aligned, an unchanged town is written back as it was:
// the area code still reads as a number and no digit of the population is lost.
TEST_F(TownRecordTest, AnUnchangedTownIsWrittenBackUnchanged) {
    // The area " 206" and the nine-digit population fill their fields exactly, so any change of
    // alignment or a lost digit would show as a difference.
    CityTable table(dir.dataDir());
    std::string text = table.ReadRecord(0);
    table.SetFieldOfText(text, kCityArea, " 206");
    table.SetFieldOfText(text, kCityPopulation, "123456789");
    TownEntry entry = TownEntryFromRecord(table, text);
    EXPECT_EQ(entry.areaCode, "206");
    EXPECT_EQ(BuildTownRecord(table, text, entry), text);
    entry.areaCode = "12";  // typed left-aligned
    const std::string built = *BuildTownRecord(table, text, entry);
    // A shorter code is right-aligned in the four-character field.
    EXPECT_EQ(table.FieldOfText(built, kCityArea), "  12");
}

TEST_F(TownRecordTest, ACoordinateThatDoesNotFitItsFieldIsRefused) {
    CityTable table(dir.dataDir());
    TownEntry entry;
    entry.latitude = 133.5;  // "-133.50" is seven characters, the field six
    entry.north = false;
    EXPECT_FALSE(BuildTownRecord(table, table.BlankRecord(), entry).has_value());
    entry.latitude = 0.0;
    // A value that is not finite is refused as well as one that is too long.
    entry.longitude = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(BuildTownRecord(table, table.BlankRecord(), entry).has_value());
}

// BuildTownRecord is given a plain DbfTable whose layout has no population field.
TEST_F(TownRecordTest, WithoutAPopulationFieldThePopulationIsIgnored) {
    DbfTable five(dir.dataDir(), "five.dbf");
    TownEntry entry;
    entry.name = "OSLO";
    entry.population = "700000";
    const std::optional<std::string> text = BuildTownRecord(five, five.BlankRecord(), entry);
    ASSERT_TRUE(text.has_value());
    // The country and area stay blank, and the zero coordinates are still written at their widths.
    EXPECT_EQ(*text, std::string("OSLO      ") + "   " + "    " + "  0.00" + "   0.00");
}

// The first matching entry wins: " 41" also begins Liechtenstein, yet index 1 is returned. No
// match gives -1.
TEST(CountryEntrySelection, FirstEntryBeginningWithTheTextIgnoringCase) {
    const std::vector<std::string> entries = {"  1United States", " 41Switzerland",
                                              " 41Liechtenstein", " 44United Kingdom"};
    EXPECT_EQ(SelectCountryEntry(entries, " 41"), 1);
    EXPECT_EQ(SelectCountryEntry(entries, " 44united"), 3);
    EXPECT_EQ(SelectCountryEntry(entries, "   "), -1);  // a new record's blank country
    EXPECT_EQ(SelectCountryEntry(entries, " 99"), -1);
}

}  // namespace
}  // namespace velmora
