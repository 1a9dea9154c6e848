/*
 * Tests the range checks of entry fields: an integer text passes only when it is all digits and
 * its value lies in an inclusive range, an empty text passes only where the field keeps it,
 * decimal ranges include their bounds and refuse NaN and infinity, and the error messages name
 * both bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/RangeCheck.h"

namespace velmora {
namespace {

TEST(RangeCheckTest, AcceptsOnlyDigitsOfAnIntegerInsideTheRange) {
    struct Case {
        const char* text;
        IntegerRange range;
        std::optional<long> expected;
    };
    // Both bounds pass, leading zeros are accepted, and a sign, a blank or a letter fails; the
    // 20-digit text, too large for a long, is refused rather than wrapped.
    const Case cases[] = {
        {"2", {2, 99}, 2},
        {"99", {2, 99}, 99},
        {"1", {2, 99}, std::nullopt},
        {"100", {2, 99}, std::nullopt},  // the field's width keeps it out; the check too
        {"0", {0, 999}, 0},
        {"007", {0, 999}, 7},
        {"1500", {0, 1500}, 1500},
        {"1501", {0, 1500}, std::nullopt},
        {"", {0, 999}, std::nullopt},
        {"-1", {0, 999}, std::nullopt},
        {" 5", {0, 999}, std::nullopt},
        {"5a", {0, 999}, std::nullopt},
        {"99999999999999999999", {0, 999}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RangeCheckedValue(c.text, c.range), c.expected) << '"' << c.text << '"';
    }
}

TEST(RangeCheckTest, AFieldMayKeepAnEmptyTextButNothingElseOutsideTheRule) {
    struct Case {
        const char* text;
        EmptyText empty;
        bool passes;
    };
    const Case cases[] = {
        {"", EmptyText::kKept, true},    {"", EmptyText::kRefused, false},
        {"7", EmptyText::kKept, true},   {"7", EmptyText::kRefused, true},
        {"21", EmptyText::kKept, false}, {"-0", EmptyText::kKept, false},
        {" ", EmptyText::kKept, false},  {"1x", EmptyText::kKept, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PassesRangeCheck(c.text, {0, 20}, c.empty), c.passes)
            << '"' << c.text << "\" " << (c.empty == EmptyText::kKept ? "kept" : "refused");
    }
}

TEST(RangeCheckTest, NamesTheRangeInItsMessage) {
    EXPECT_EQ(RangeErrorText({2, 99}), "Value is not in the range 2 to 99.");
    EXPECT_EQ(RangeErrorText({0, 1500}), "Value is not in the range 0 to 1500.");
    EXPECT_TRUE(IsRangeFieldChar('0'));
    EXPECT_TRUE(IsRangeFieldChar('9'));
    EXPECT_FALSE(IsRangeFieldChar('-'));
    EXPECT_FALSE(IsRangeFieldChar('.'));
}

TEST(RangeCheckTest, DecimalRangesIncludeTheirBoundsAndRefuseWhatIsNotANumber) {
    // Latitude includes both 0 and 90; the graph step starts at 0.01, so 0 fails.
    EXPECT_TRUE(IsInRealRange(90.0, kLatitudeRange));
    EXPECT_TRUE(IsInRealRange(0.0, kLatitudeRange));
    EXPECT_FALSE(IsInRealRange(90.01, kLatitudeRange));
    EXPECT_FALSE(IsInRealRange(-0.01, kLongitudeRange));
    EXPECT_FALSE(IsInRealRange(0.0, kGraphStepRange));
    EXPECT_FALSE(IsInRealRange(std::nan(""), kZoomRange));
    EXPECT_FALSE(IsInRealRange(INFINITY, kZoomRange));
    // The margins' bounds follow their unit: about four inches in each.
    EXPECT_EQ(RealRangeErrorText(MarginRange(0)), "Value is not in the range 0 to 40.");
    EXPECT_EQ(RealRangeErrorText(MarginRange(1)), "Value is not in the range 0 to 10.");
    EXPECT_EQ(RealRangeErrorText(MarginRange(2)), "Value is not in the range 0 to 4.");
    EXPECT_EQ(RealRangeErrorText(kGraphStepRange), "Value is not in the range 0.01 to 1000.");
    // Bounds are printed without trailing zeros.
    EXPECT_EQ(RealRangeErrorText({0.5, 2.25}), "Value is not in the range 0.5 to 2.25.");
}

}  // namespace
}  // namespace velmora
