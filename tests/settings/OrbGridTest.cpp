/*
 * Checks the orb entry grid, the ids, positions and sizes of its fields per aspect kind and point,
 * one column title, and how orb texts pass the 0 to 20 range check and are read as numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/text/RangeCheck.h"
#include "settings/OrbGrid.h"

namespace velmora {
namespace {

TEST(OrbFields, IdsAndPositionsFollowKindAndPoint) {
    const auto fields = OrbFields();
    std::set<int> ids;
    for (const OrbField& field : fields) ids.insert(field.id);
    // 130 distinct ids are 10 kinds of 13 points each, matching the last case below.
    EXPECT_EQ(ids.size(), 130u);  // no two fields share an id
    // First and last of the grid, and one inside it.
    struct Case {
        int kind, point, id, x, y;
    };
    for (const Case& c :
         {Case{1, 1, 121, 84, 40}, Case{10, 13, 313, 516, 328}, Case{3, 7, 167, 180, 184}}) {
        const OrbField field = OrbFieldOf(c.kind, c.point);
        EXPECT_EQ(field.id, c.id) << c.kind << "," << c.point;
        EXPECT_EQ(field.x, c.x);
        EXPECT_EQ(field.y, c.y);
        EXPECT_EQ(field.width, 32);
        EXPECT_EQ(field.height, 24);
    }
    EXPECT_EQ(fields[0].id, 121);
    // Fields run column by column, so index 13 is kind 2, point 1, with id 141.
    EXPECT_EQ(fields[13].id, 141);  // the second column starts after 13 rows
    EXPECT_EQ(OrbColumnTitle(9), "Sexqui-squar");
}

TEST(OrbFields, RangeCheckAndReading) {
    struct Case {
        const char* text;
        bool kept;
        int orb;
    };
    const Case cases[] = {
        {"20", true, 20}, {"21", false, 21}, {"0", true, 0},    {"7", true, 7},
        {"", true, 0},    {"99", false, 99}, {"-1", false, -1}, {"1x", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PassesRangeCheck(c.text, kOrbRange, EmptyText::kKept), c.kept) << c.text;
        EXPECT_EQ(ReadOrb(c.text), c.orb) << c.text;
    }
    EXPECT_EQ(ReadOrb("123"), 12);  // two characters are read
    EXPECT_EQ(RangeErrorText(kOrbRange), "Value is not in the range 0 to 20.");
}

}  // namespace
}  // namespace velmora
