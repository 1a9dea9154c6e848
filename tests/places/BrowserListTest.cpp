#include <gtest/gtest.h>

#include <cstdio>

#include "DbfFixture.h"
#include "places/BrowserList.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"

namespace velmora {
namespace {

using testing::MakeDbf;
using testing::TempDir;

// Towns T000 .. T(n-1), sorted, all in country 44.
std::vector<std::string> Towns(int count) {
    std::vector<std::string> towns;
    for (int i = 0; i < count; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "T%03d  44  0 51.30   0.10", i);
        towns.emplace_back(text);
    }
    return towns;
}

const std::vector<testing::FieldSpec> kFields = {
    {"NAME", 4}, {"COUNTRY", 4}, {"AREA", 3}, {"LAT", 6}, {"LON", 7}};

class BrowserListTest : public ::testing::Test {
protected:
    void Open(int count) {
        dir.Write(kCityFileName, MakeDbf(kFields, Towns(count)));
        dir.Write(kCountryFileName, MakeDbf({{"CODE", 4}, {"NAME", 5}}, {"  44UK"}));
        table = std::make_unique<CityTable>(dir.dataDir());
        list = std::make_unique<BrowserList>(*table, dir.dataDir());
    }
    // The name of every line, "T070" ...
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& line : list->Lines()) names.push_back(line.substr(0, 4));
        return names;
    }
    static std::vector<std::string> Range(int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "T%03d", i);
            names.emplace_back(name);
        }
        return names;
    }

    TempDir dir;
    std::unique_ptr<CityTable> table;
    std::unique_ptr<BrowserList> list;
};

TEST_F(BrowserListTest, AWindowOf51RecordsMovesOnlyWhenTheRecordLiesOutsideIt) {
    Open(100);
    list->Refill(0);
    EXPECT_EQ(Names(), Range(0, 50));
    // Name, area code, country name (not its code) and the blank before the missing population.
    EXPECT_EQ(list->Lines()[0], "T000   0 UK    ");

    // Inside the window: selected, not reread.
    EXPECT_FALSE(list->ScrollToRecord(50));
    EXPECT_EQ(list->SelectedLine(), 50);
    EXPECT_EQ(list->SelectedRecord(), 50);

    // Outside it: the window starts at the record, up to the end of the table.
    EXPECT_TRUE(list->ScrollToRecord(70));
    EXPECT_EQ(list->FirstShown(), 70);
    EXPECT_EQ(Names(), Range(70, 99));
    EXPECT_EQ(list->SelectedRecord(), 70);

    EXPECT_TRUE(list->ScrollToRecord(10));
    EXPECT_EQ(Names(), Range(10, 60));
    EXPECT_FALSE(list->ScrollToRecord(60));
    EXPECT_EQ(list->SelectedRecord(), 60);

    // The scroll bar's end: past the last record the list is empty.
    EXPECT_TRUE(list->ScrollToRecord(100));
    EXPECT_TRUE(list->Lines().empty());
    EXPECT_EQ(list->SelectedRecord(), -1);
}

TEST_F(BrowserListTest, AWindowRecordWithoutALineSelectsNothing) {
    Open(5);
    list->Refill(0);
    EXPECT_FALSE(list->ScrollToRecord(3));
    EXPECT_EQ(list->SelectedRecord(), 3);
    // Record 5 is the end of the table, still inside the window of records 0 .. 50.
    EXPECT_FALSE(list->ScrollToRecord(5));
    EXPECT_EQ(list->SelectedLine(), -1);
    EXPECT_EQ(list->SelectedRecord(), -1);
}

TEST_F(BrowserListTest, RemovingALineMovesTheLinesBelowUpWithoutRereading) {
    Open(100);
    list->Refill(40);
    list->SelectLine(5);
    ASSERT_EQ(list->SelectedRecord(), 45);
    list->RemoveLine(5);
    EXPECT_EQ(list->SelectedRecord(), -1);
    std::vector<std::string> expected = Range(40, 44);
    for (const std::string& name : Range(46, 90)) expected.push_back(name);
    EXPECT_EQ(Names(), expected);
    // Line 5 now shows the record that follows the removed one.
    list->SelectLine(5);
    EXPECT_EQ(list->Lines()[5].substr(0, 4), "T046");
    EXPECT_EQ(list->SelectedRecord(), 45);
}

TEST_F(BrowserListTest, AnEmptyTableShowsNoLine) {
    Open(0);
    list->Refill(0);
    EXPECT_TRUE(list->Lines().empty());
    EXPECT_EQ(list->SelectedRecord(), -1);
    EXPECT_FALSE(list->ScrollToRecord(0));
    EXPECT_EQ(list->SelectedRecord(), -1);
}

}  // namespace
}  // namespace velmora
