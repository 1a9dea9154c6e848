/*
 * Tests editing the city table through the RecordDialogs interface. FakeDialogs replaces the edit
 * dialog with a callback that may rewrite the record text, and replaces the delete question with a
 * fixed answer and a counter. SetUp writes five towns in name order before each test. NewRecord
 * and ModifyRecord return the row where the record ends up, or -1 when the edit is cancelled or
 * the row does not exist; a plain DbfTable offers no dialog at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DbfFixture.h"
#include "places/CityTable.h"

namespace velmora {
namespace {

using testing::FieldSpec;
using testing::MakeDbf;
using testing::TempDir;

const std::vector<FieldSpec> kCityFields = {{"NAME", 10}, {"COUNTRY", 3}, {"AREA", 3},
                                            {"LAT", 6},   {"LON", 7},     {"POP", 8}};

// The name is padded or cut to the 10-character NAME field. The rest of the text supplies the
// country, area, latitude and longitude fields, with no population.
std::string Town(const std::string& name, const std::string& rest = "") {
    std::string text = name;
    text.resize(10, ' ');
    return text + rest;
}

const std::vector<std::string> kTowns = {
    Town("BERN", " 41  0 46.57  -7.26"), Town("LIMA", " 51  0-12.03  77.03"),
    Town("LONDON", " 44  0 51.30   0.10"), Town("PARIS", " 33  0 48.52  -2.20"),
    Town("ZURICH", " 41  0 47.22  -8.32")};

// Stands in for the new-town dialog and the delete question.
class FakeDialogs : public RecordDialogs {
public:
    std::function<bool(std::string&)> edit;
    bool answer{true};
    int questions{0};

    bool EditRecord(DbfTable& /*table*/, std::string& text) override { return edit(text); }
    bool ConfirmDeletion() override {
        ++questions;
        return answer;
    }
};

class CityTableTest : public ::testing::Test {
protected:
    // Each test starts from a fresh file, so edits made in one test never reach another.
    void SetUp() override { dir.Write(kCityFileName, MakeDbf(kCityFields, kTowns)); }
    std::vector<std::string> Names(CityTable& table) {
        std::vector<std::string> names;
        // Field numbers start at 1, so field 1 is NAME and field 6 is POP.
        for (int32_t i = 0; i < table.RecordCount(); ++i) names.push_back(table.GetField(i, 1));
        return names;
    }
    TempDir dir;
    FakeDialogs dialogs;
};

TEST_F(CityTableTest, NewRecordAddsAtTheSortedPlace) {
    CityTable table(dir.dataDir());
    std::string seen;
    dialogs.edit = [&](std::string& text) {
        seen = text;
        text = Town("MADRID", " 34  0 40.24   3.41");
        return true;
    };
    // MADRID sorts between LONDON at row 2 and PARIS at row 3, so it lands at row 3 and the table
    // grows to six records.
    EXPECT_EQ(table.NewRecord(dialogs, 2), 3);
    // The blank record has 10 + 3 + 3 + 6 + 7 + 8 = 37 characters.
    EXPECT_EQ(seen, std::string(37, ' '));  // the dialog starts from a blank record
    EXPECT_EQ(table.GetField(3, 1), "MADRID    ");
    EXPECT_EQ(table.RecordCount(), 6);
}

TEST_F(CityTableTest, NewRecordOfAnExistingTownPointsAtItAndCancelAddsNothing) {
    CityTable table(dir.dataDir());
    dialogs.edit = [](std::string& text) {
        text = Town("london", " 44  0 51.30   0.10");
        return true;
    };
    // "london" matches the existing LONDON at row 2 despite its case, so that row is returned and
    // nothing is added.
    EXPECT_EQ(table.NewRecord(dialogs, 0), 2);
    EXPECT_EQ(table.RecordCount(), 5);
    dialogs.edit = [](std::string& text) {
        text = Town("OSLO");
        return false;
    };
    EXPECT_EQ(table.NewRecord(dialogs, 0), -1);
    EXPECT_EQ(table.RecordCount(), 5);
}

TEST_F(CityTableTest, ModifyKeepsTheTableSorted) {
    CityTable table(dir.dataDir());
    std::string shown;
    dialogs.edit = [&](std::string& text) {
        shown = text;
        // Offset 29 is 10 + 3 + 3 + 6 + 7, the start of the 8-character POP field.
        text.replace(29, 8, "12345   ");  // population only: stays in place
        return true;
    };
    EXPECT_EQ(table.ModifyRecord(dialogs, 2), 2);
    EXPECT_EQ(shown, kTowns[2] + std::string(8, ' '));
    EXPECT_EQ(table.GetField(2, 6), "12345   ");

    dialogs.edit = [](std::string& text) {  // LIMA renamed AARAU: moves to the front
        text.replace(0, 10, "AARAU     ");
        return true;
    };
    EXPECT_EQ(table.ModifyRecord(dialogs, 1), 0);
    dialogs.edit = [](std::string& text) {  // BERN renamed YVERDON: moves near the end
        text.replace(0, 10, "YVERDON   ");
        return true;
    };
    // After AARAU moved to the front, row 1 is BERN. Renamed YVERDON, it sorts between PARIS and
    // ZURICH and ends at row 3.
    EXPECT_EQ(table.ModifyRecord(dialogs, 1), 3);
    const std::vector<std::string> expected = {"AARAU     ", "LONDON    ", "PARIS     ",
                                               "YVERDON   ", "ZURICH    "};
    EXPECT_EQ(Names(table), expected);
    EXPECT_TRUE(table.FindKey("PAR").found);
    EXPECT_EQ(table.GetField(0, 4), "-12.03");  // the whole record moved
    dialogs.edit = [](std::string&) { return false; };
    EXPECT_EQ(table.ModifyRecord(dialogs, 0), -1);
    // Row 9 is past the five records, so no dialog is opened.
    EXPECT_EQ(table.ModifyRecord(dialogs, 9), -1);
}

TEST_F(CityTableTest, ConfirmDeleteDeletesOnlyOnYes) {
    CityTable table(dir.dataDir());
    dialogs.answer = false;
    EXPECT_FALSE(table.ConfirmDelete(dialogs, 1));
    EXPECT_EQ(table.RecordCount(), 5);
    dialogs.answer = true;
    EXPECT_TRUE(table.ConfirmDelete(dialogs, 1));
    // Deleting LIMA at row 1 moves LONDON up into its place.
    EXPECT_EQ(table.GetField(1, 1), "LONDON    ");
    // Only four rows remain, 0 to 3, so row 4 is rejected before the question is asked; the
    // counter therefore counts only the first two calls.
    EXPECT_FALSE(table.ConfirmDelete(dialogs, 4));  // no such record: not even asked
    EXPECT_EQ(dialogs.questions, 2);
}

TEST(PlainTable, HasNoRecordDialog) {
    TempDir dir;
    dir.Write("time2.dbf", MakeDbf({{"ZONE", 3}}, {"  1"}));
    DbfTable table(dir.dataDir(), "time2.dbf");
    FakeDialogs dialogs;
    dialogs.edit = [](std::string& text) {
        text = "  2";
        return true;
    };
    // The callback would accept a new value, but a plain table never calls it, so its single
    // record stays "  1".
    EXPECT_EQ(table.NewRecord(dialogs, 0), -1);
    EXPECT_EQ(table.ModifyRecord(dialogs, 0), -1);
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.ReadRecord(0), "  1");
}

}  // namespace
}  // namespace velmora
