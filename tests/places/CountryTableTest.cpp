/*
 * Checks the country table and the CountryName lookup against a six-record dBASE table of numeric
 * codes and names, written into a fresh temporary directory before each fixture test. The table's
 * key is the last three characters of the four-wide code field, so its records must be stored
 * sorted on that suffix, and FindKey reduces its probe the same way. CountryName is called both
 * with a data directory and with a table already open, and gives an empty name for a code it
 * cannot find.
 */
#include <gtest/gtest.h>

#include "DbfFixture.h"
#include "engine/text/FileError.h"
#include "places/CountryTable.h"

namespace velmora {
namespace {

using testing::MakeDbf;
using testing::TempDir;

// Sorted by the three-character code key; the code field is four wide, so 1049 keys as "049".
const std::vector<std::string> kCountries = {"   1United States   ", "  33France          ",
                                             "  41Switzerland     ", "  44United Kingdom  ",
                                             "1049Test Land       ", " 351Portugal        "};

class CountryTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CODE is four wide and NAME sixteen, so each twenty-character text fills one record after
        // its deletion flag.
        dir.Write(kCountryFileName, MakeDbf({{"CODE", 4, 'N'}, {"NAME", 16}}, kCountries));
    }
    TempDir dir;
};

TEST_F(CountryTableTest, KeysAreTheLastThreeCharactersOfTheCode) {
    CountryTable table(dir.dataDir());
    // The keys "  1", " 33", " 41", " 44", "049", "351" are in order because a blank sorts before
    // any digit, and the leading blank stays part of the key.
    EXPECT_EQ(table.RecordKey(kCountries[1]), " 33");
    EXPECT_EQ(table.RecordKey(kCountries[4]), "049");
    const FindResult swiss = table.FindKey("0041");  // compared as "041"
    EXPECT_FALSE(swiss.found);
    // Only the last three characters " 41" are kept, which match Switzerland at index 2.
    const FindResult found = table.FindKey("   41");
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.position, 2);
    EXPECT_EQ(table.FindKey("351").position, 5);
}

TEST_F(CountryTableTest, CountryNames) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {1, "United States"}, {44, "United Kingdom"}, {351, "Portugal"}, {0, ""}, {7, ""},
        {1049, "Test Land"}};
    // Codes 0 and 7 have no record and give an empty name, while 1049 must find its record through
    // the key "049".
    for (const Case& c : cases) EXPECT_EQ(CountryName(dir.dataDir(), c.code), c.name) << c.code;
    CountryTable table(dir.dataDir());
    EXPECT_EQ(CountryName(table, 33), "France");
}

TEST(CountryNameMissing, AMissingTableIsAnOpenError) {
    TempDir dir;
    EXPECT_EQ(CountryName(dir.dataDir(), 0), "");  // code 0 does not open the table
    try {
        // Code 1 needs the table, which this empty directory lacks, so the call must throw instead
        // of returning a name.
        CountryName(dir.dataDir(), 1);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kFileNotFound);
        EXPECT_EQ(error.place(), 115);
    }
}

}  // namespace
}  // namespace velmora
