/*
 * Pins the parsing and formatting rules of the numeric field helpers with tables of inputs and
 * expected results. FieldReal accepts only text that is a complete number, with blanks allowed
 * only on the left, and returns 0.0 for anything else. FieldInteger also returns 0 outside the
 * signed sixteen-bit range. FormatFixed and RightAligned pad on the left to a width and widen
 * rather than cut.
 */
#include <gtest/gtest.h>

#include "places/FieldNumber.h"

namespace velmora {
namespace {

TEST(FieldNumber, RealsMustBeRightAlignedAndComplete) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"  47.37", 47.37}, {"47.37 ", 0.0}, {"-122.20", -122.20}, {"  +5", 5.0}, {"12", 12.0},
        {"1.5E2", 150.0},   {"", 0.0},       {"     ", 0.0},       {"12a", 0.0},  {".5", 0.0},
        {"5.", 0.0},        {"- 5", 0.0},    {"1e999", 0.0},       {"nan", 0.0},  {"1e", 0.0},
        {"\t5", 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldReal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FieldNumber, IntegersMustBeCompleteAndFitSixteenBits) {
    struct Case {
        const char* text;
        int expected;
    };
    // 32767 and -32768 are the bounds, so 32768 gives 0, and so does "8.0", which is no integer.
    const Case cases[] = {
        {"  1", 1},   {"1  ", 0},         {" -44", -44}, {"32767", 32767}, {"-32768", -32768},
        {"32768", 0}, {"99999999999", 0}, {"8.0", 0},    {"", 0},          {"+7", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldInteger(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(FieldNumber, WritingRightAligned) {
    EXPECT_EQ(FormatFixed(-33.52, 6, 2), "-33.52");
    EXPECT_EQ(FormatFixed(47.37, 7, 2), "  47.37");
    // Negative zero is written without its sign, padded to six.
    EXPECT_EQ(FormatFixed(-0.0, 6, 2), "  0.00");
    EXPECT_EQ(FormatFixed(-151.12, 6, 2), "-151.12");  // wider than asked, never cut
    EXPECT_EQ(RightAligned(9, 3), "  9");
    // 1234 needs four characters, more than the width of 3, and is returned whole.
    EXPECT_EQ(RightAligned(1234, 3), "1234");
}

}  // namespace
}  // namespace velmora
