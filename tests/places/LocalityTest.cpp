/*
 * Tests choosing a locality for a chart with ChooseLocality. When a single town's name equals the
 * typed text, that town is taken without asking. Otherwise a browser opens at the first record
 * matching the upper-cased text. The chosen town is copied into the record only when the browser
 * accepts and returns an index inside the table. A fake browser records where it was started and
 * answers with a fixed choice; before each test the fixture writes five towns and fills the record
 * with Seattle.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DbfFixture.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"
#include "places/Locality.h"

namespace velmora {
namespace {

using testing::MakeDbf;
using testing::TempDir;

// name 36 wide so a name longer than the record's 33 characters fits the table.
const std::vector<testing::FieldSpec> kFields = {
    {"NAME", 36}, {"COUNTRY", 3}, {"AREA", 3}, {"LAT", 6}, {"LON", 7}};

// One record: the name padded or cut to 36 characters, then country, area, latitude and longitude
// in widths 3, 3, 6 and 7.
std::string Town(const std::string& name, const std::string& rest) {
    std::string text = name;
    text.resize(36, ' ');
    return text + rest;
}

const std::vector<std::string> kTowns = {
    Town("LIMA", " 51   -12.03  77.03"),
    Town("LONDON", " 44  0 51.30   0.10"),
    Town("LONDONDERRY", " 44  0 55.00   7.19"),
    Town("SYDNEY", " 61  2-33.52-151.12"),
    Town("VERYLONGNAMEOFAPLACETHATDOESNOTFITX", " 1   2 40.00  75.00"),
};

// Records what the browser was given and answers with a fixed choice.
class FakeBrowser : public LocalityBrowser {
public:
    bool ok{true};
    int32_t choice{-1};
    // -2 lets a test tell that Browse was never called.
    int32_t startedAt{-2};
    bool Browse(CityTable& /*table*/, int32_t& index) override {
        startedAt = index;
        index = choice;
        return ok;
    }
};

class LocalityTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write(kCityFileName, MakeDbf(kFields, kTowns));
        std::strcpy(record.locality.data(), "SEATTLE");
        record.countryCode = 1;
        record.latitude = 47.37;
        record.longitude = 122.20;
        record.timeShift = 8.0;
    }
    TempDir dir;
    FakeBrowser browser;
    ChartRecord record;
};

TEST_F(LocalityTest, TheBrowserStartsAtTheFirstMatchOfTheUpperCasedText) {
    // With ok false, each call only records the start position and leaves the record alone.
    browser.ok = false;
    ChooseLocality(dir.dataDir(), "lon", record, browser);
    // The first record beginning with LON, not any of them.
    EXPECT_EQ(browser.startedAt, 1);
    ChooseLocality(dir.dataDir(), "londonder", record, browser);
    EXPECT_EQ(browser.startedAt, 2);
    ChooseLocality(dir.dataDir(), "Mad", record, browser);
    EXPECT_EQ(browser.startedAt, 3);  // where MAD... would be
    ChooseLocality(dir.dataDir(), "ZZZ", record, browser);
    EXPECT_EQ(browser.startedAt, 5);  // past the last record
}

TEST_F(LocalityTest, ANameOnlyOneLocalityHasIsTakenWithoutBrowsing) {
    // LONDON under 44 is the only record named exactly LONDON, so no browsing is needed.
    EXPECT_TRUE(ChooseLocality(dir.dataDir(), "london", record, browser));
    EXPECT_EQ(browser.startedAt, -2);  // the browser never opened
    EXPECT_EQ(LocalityName(record), "LONDON");
    EXPECT_EQ(record.countryCode, 44);
}

TEST_F(LocalityTest, OkCopiesFieldsOneToFive) {
    browser.choice = 1;
    const ChartRecord before = record;
    // SEATTLE left an E at index 6; copying the shorter LONDON must zero everything past its six
    // characters.
    EXPECT_TRUE(ChooseLocality(dir.dataDir(), "LON", record, browser));
    EXPECT_EQ(LocalityName(record), "LONDON");
    EXPECT_EQ(record.countryCode, 44);
    EXPECT_EQ(record.areaCode, 0);
    EXPECT_DOUBLE_EQ(record.latitude, 51.30);
    EXPECT_DOUBLE_EQ(record.longitude, 0.10);
    EXPECT_EQ(record.timeShift, before.timeShift);  // nothing else changes
    EXPECT_EQ(record.name, before.name);
    EXPECT_TRUE(std::all_of(record.locality.begin() + 6, record.locality.end(),
                            [](char c) { return c == '\0'; }));
}

TEST_F(LocalityTest, SouthAndEastAreNegativeAndBlankOrLongFieldsAreHandled) {
    browser.choice = 3;
    // Longitude is west-positive, like Seattle's 122.20, so Sydney's -151.12 east and -33.52 south
    // keep their signs; area field "  2" reads as 2.
    ChooseLocality(dir.dataDir(), "SYD", record, browser);
    EXPECT_DOUBLE_EQ(record.latitude, -33.52);
    EXPECT_DOUBLE_EQ(record.longitude, -151.12);
    EXPECT_EQ(record.areaCode, 2);
    browser.choice = 0;
    ChooseLocality(dir.dataDir(), "LIM", record, browser);
    EXPECT_EQ(record.areaCode, 0);  // blank field
    browser.choice = 4;
    // The 35-character name exceeds the record's 33 characters, so it is cut and locality[33]
    // holds the terminator.
    ChooseLocality(dir.dataDir(), "VER", record, browser);
    EXPECT_EQ(LocalityName(record), "VERYLONGNAMEOFAPLACETHATDOESNOTFI");  // cut to 33
    EXPECT_EQ(record.countryCode, 0);  // left-aligned " 1 " is no number
    EXPECT_EQ(record.locality[33], '\0');
}

TEST_F(LocalityTest, CancelOrNoSelectionLeavesTheRecord) {
    const ChartRecord before = record;
    browser.ok = false;
    browser.choice = 1;
    EXPECT_FALSE(ChooseLocality(dir.dataDir(), "LON", record, browser));
    browser.ok = true;
    browser.choice = -1;
    EXPECT_FALSE(ChooseLocality(dir.dataDir(), "LON", record, browser));
    browser.choice = 99;  // a browser answer beyond the table
    EXPECT_FALSE(ChooseLocality(dir.dataDir(), "LON", record, browser));
    // A cancelled browser, no selection and an index past the five records all leave every field
    // as it was.
    EXPECT_EQ(record, before);
}

TEST_F(LocalityTest, BrowserLinesShowTheCountryName) {
    dir.Write(kCountryFileName,
              MakeDbf({{"CODE", 4}, {"NAME", 12}}, {"  44United Kingd", "  51Peru"}));
    CityTable table(dir.dataDir());
    CountryTable countries(dir.dataDir());
    // No population field in this table: the line ends with the blank before it.
    EXPECT_EQ(LocalityLineText(table, countries, 0),
              Town("LIMA", "") + ' ' + "   " + ' ' + "Peru        " + ' ');
    // A code with no row in the country table leaves the country part of the line blank.
    EXPECT_EQ(LocalityLineText(table, countries, 3),
              Town("SYDNEY", "") + ' ' + "  2" + ' ' + std::string(17, ' ') + ' ');
}

TEST(LocalityValidator, OpensTheBrowserFromTheThirdDifferentCharacter) {
    struct Case {
        const char* text;
        const char* locality;
        LocalityFieldStep expected;
    };
    // Fewer than three characters do nothing; text equal to the locality, case included, only
    // shows it; any other text, even with an empty locality, chooses and then shows.
    const Case cases[] = {
        {"", "SEATTLE", LocalityFieldStep::kNothing},
        {"LO", "SEATTLE", LocalityFieldStep::kNothing},
        {"LON", "SEATTLE", LocalityFieldStep::kChooseThenShow},
        {"SEATTLE", "SEATTLE", LocalityFieldStep::kShowLocality},
        {"seattle", "SEATTLE", LocalityFieldStep::kChooseThenShow},  // case-sensitive
        {"SEA", "", LocalityFieldStep::kChooseThenShow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalityValidatorStep(c.text, c.locality), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace velmora
