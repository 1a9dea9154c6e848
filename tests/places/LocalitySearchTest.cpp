/*
 * Tests the locality search over a city table written to a temporary folder from fixed-width
 * records of a 12-character name and a 3-character country code. FirstLocalityMatch is checked for
 * where typed text lands, regardless of case. It is also checked for whether the name there equals
 * the text and belongs to one record only. LocalityNamesStartingWith is checked for the distinct
 * names it offers for completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbfFixture.h"
#include "places/CityTable.h"
#include "places/LocalitySearch.h"

namespace velmora {
namespace {

using testing::MakeDbf;
using testing::TempDir;

const std::vector<testing::FieldSpec> kFields = {{"NAME", 12}, {"COUNTRY", 3}};

// Pads or cuts the name to the 12-character field, then appends the country code, which must
// already be 3 characters wide.
std::string Town(std::string name, const char* country) {
    name.resize(12, ' ');
    return name + country;
}

// Sorted as the table keeps it: by the whole upper-cased record, so the two LONDONs and the
// two SYDNEYs follow their country codes.
const std::vector<std::string> kTowns = {
    Town("LIMA", " 51"),        Town("LONDON", "  1"),    Town("LONDON", " 44"),
    Town("LONDONDERRY", " 44"), Town("LONGTANZI", " 61"), Town("PARE", " 62"),
    Town("PARIS", " 33"),       Town("PARIS, ON", "  1"), Town("PARIS, TX", "  1"),
    Town("SYDNEY", "  1"),      Town("SYDNEY", " 61"),
};

TEST(LocalitySearchTest, FindsTheFirstRecordThatBeginsWithTheText) {
    TempDir dir;
    dir.Write(kCityFileName, MakeDbf(kFields, kTowns));
    CityTable table(dir.dataDir());
    struct Case {
        const char* name;
        const char* text;
        bool found;
        int32_t position;
        bool exact;
        bool unique;
    };
    // Without a match, position is where the text would sort in: MAD falls before PARE at 5, and
    // ZZZ after all 11 records at 11; empty text matches nothing. Par lands on PARE at 5, which
    // sorts before PARIS.
    const Case cases[] = {
        {"an exact name among longer ones", "Paris", true, 6, true, true},
        {"a prefix of several names", "Par", true, 5, false, false},
        {"the first of two equal names", "london", true, 1, true, false},
        {"a prefix shared by four records", "lon", true, 1, false, false},
        {"a longer prefix", "Londond", true, 3, false, false},
        {"a whole name", "londonderry", true, 3, true, true},
        {"the first SYDNEY, not unique", "Sydney", true, 9, true, false},
        {"upper case typed", "PARIS, T", true, 8, false, false},
        {"no match: where it would be", "Mad", false, 5, false, false},
        {"no match past the end", "ZZZ", false, 11, false, false},
        {"no match before the start", "AAA", false, 0, false, false},
        {"nothing typed", "", false, 0, false, false},
    };
    for (const Case& c : cases) {
        const LocalityMatch match = FirstLocalityMatch(table, c.text);
        EXPECT_EQ(match.found, c.found) << c.name;
        EXPECT_EQ(match.position, c.position) << c.name;
        EXPECT_EQ(match.exact, c.exact) << c.name;
        EXPECT_EQ(match.unique, c.unique) << c.name;
    }
}

TEST(LocalitySearchTest, AnExactNameWinsOverALongerOneBeforeIt) {
    // Out of order as another program may leave it: the exact name still wins.
    TempDir dir;
    dir.Write(kCityFileName, MakeDbf(kFields, {Town("PARIS, ON", "  1"), Town("PARIS", " 33")}));
    CityTable table(dir.dataDir());
    // PARIS, ON comes first in the file, yet the match is record 1, whose name equals the typed
    // text.
    const LocalityMatch match = FirstLocalityMatch(table, "paris");
    EXPECT_TRUE(match.found);
    EXPECT_EQ(match.position, 1);
}

TEST(LocalitySearchTest, CompletionOffersDistinctNamesInTableOrder) {
    TempDir dir;
    dir.Write(kCityFileName, MakeDbf(kFields, kTowns));
    CityTable table(dir.dataDir());
    // The two LONDONs give one name, and the last argument caps the count, so lon with 2 stops
    // before LONGTANZI.
    EXPECT_EQ(LocalityNamesStartingWith(table, "par", 10),
              (std::vector<std::string>{"PARE", "PARIS", "PARIS, ON", "PARIS, TX"}));
    EXPECT_EQ(LocalityNamesStartingWith(table, "lon", 2),
              (std::vector<std::string>{"LONDON", "LONDONDERRY"}));
    EXPECT_TRUE(LocalityNamesStartingWith(table, "mad", 10).empty());
    EXPECT_TRUE(LocalityNamesStartingWith(table, "", 10).empty());
}

}  // namespace
}  // namespace velmora
