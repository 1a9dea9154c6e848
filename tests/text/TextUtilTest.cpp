/*
 * Checks the date and time helpers against fixed inputs, so none of it depends on the real clock.
 * DateToText and TimeToText pad each field with blanks rather than zeros. WeekdayName turns
 * numbers 1 to 7 into names. FillFromClock reads a clock passed in as a callable.
 * NormalizeDateTime carries overflowing fields upward through the Gregorian calendar. The file
 * also covers the short string helpers and upper-casing over bytes above ASCII.
 */
#include <gtest/gtest.h>

#include "engine/text/TextUtil.h"

namespace velmora {
namespace {

// Narrows each argument to int16_t, so values outside that range wrap. Fields not set here keep
// the block's defaults, so a test that compares whole blocks must set any other field itself.
DateTimeBlock Block(int year, int month, int day, int hour = 0, int minute = 0) {
    DateTimeBlock b;
    b.year = static_cast<int16_t>(year);
    b.month = static_cast<int16_t>(month);
    b.day = static_cast<int16_t>(day);
    b.hour = static_cast<int16_t>(hour);
    b.minute = static_cast<int16_t>(minute);
    return b;
}

TEST(TextUtilTest, DateToTextFollowsTheDateOrder) {
    // Month and day each take two characters with a leading blank, so 3 and 5 become " 3" and "
    // 5".
    EXPECT_EQ(DateToText(Block(2001, 3, 5), kMonthFirst), " 3/ 5/2001");
    EXPECT_EQ(DateToText(Block(2001, 3, 5), kDayFirst), " 5/ 3/2001");
    EXPECT_EQ(DateToText(Block(1990, 6, 15), kMonthFirst), " 6/15/1990");
    EXPECT_EQ(DateToText(Block(1990, 6, 15), kDayFirst), "15/ 6/1990");
    // Any order other than 1 is month first.
    EXPECT_EQ(DateToText(Block(1990, 6, 15), 7), " 6/15/1990");
    // The year takes at least four characters, more when it needs them.
    EXPECT_EQ(DateToText(Block(800, 12, 25), kDayFirst), "25/12/ 800");
    // A year of -1 is right-aligned in four characters, which gives "  -1".
    EXPECT_EQ(DateToText(Block(-1, 1, 1), kDayFirst), " 1/ 1/  -1");
}

TEST(TextUtilTest, TimeToTextPadsWithBlanks) {
    EXPECT_EQ(TimeToText(Block(2000, 1, 1, 14, 30)), "14:30");
    // Both fields are right-aligned in two characters with blanks, so 9:05 prints as " 9: 5".
    EXPECT_EQ(TimeToText(Block(2000, 1, 1, 9, 5)), " 9: 5");
    EXPECT_EQ(TimeToText(Block(2000, 1, 1, 0, 0)), " 0: 0");
}

TEST(TextUtilTest, WeekdayNameIsEmptyOutsideTheWeek) {
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_EQ(WeekdayName(4), "Wednesday");
    EXPECT_EQ(WeekdayName(7), "Saturday");
    // Numbers outside 1..7 give an empty name rather than failing.
    EXPECT_EQ(WeekdayName(0), "");
    EXPECT_EQ(WeekdayName(8), "");
}

TEST(TextUtilTest, FillFromClockPutsSecondsInTheSixthWord) {
    using namespace std::chrono;
    // 3 February 1999 is a Wednesday, which WeekdayName numbers 4, so the expected 7 in the
    // weekday field is the 7 seconds.
    const local_seconds instant = local_days{1999y / February / 3} + 23h + 59min + 7s;
    DateTimeBlock block;
    // The clock is a lambda returning the fixed instant, which keeps the result independent of
    // when the test runs.
    FillFromClock(block, [&] { return instant; });
    DateTimeBlock expected = Block(1999, 2, 3, 23, 59);
    expected.weekday = 7;
    EXPECT_EQ(block, expected);
}

TEST(TextUtilTest, NormalizeDateTimeCarriesUpward) {
    struct Case {
        const char* name;
        DateTimeBlock in;
        DateTimeBlock out;
    };
    // Worked case: day 90 of February 2001 loses 28 days to February and 31 to March, which leaves
    // 31 April, and that becomes 1 May. In the same way 1500 minutes is 25 hours, so 1 January
    // 00:1500 becomes 2 January at 01:00.
    const Case cases[] = {
        {"minute 60 at the end of 1999", Block(1999, 12, 31, 23, 60), Block(2000, 1, 1, 0, 0)},
        {"29 February 2000 exists", Block(2000, 2, 29, 10, 0), Block(2000, 2, 29, 10, 0)},
        // 1900 is no Gregorian leap year, so 29 February 1900 becomes 1 March.
        {"29 February 1900 does not", Block(1900, 2, 29), Block(1900, 3, 1)},
        {"nor does 29 February 2100", Block(2100, 2, 28, 24, 0), Block(2100, 3, 1, 0, 0)},
        {"29 February 2096 does", Block(2096, 2, 28, 24, 0), Block(2096, 2, 29, 0, 0)},
        {"31 April", Block(2001, 4, 31), Block(2001, 5, 1)},
        {"many minutes", Block(2001, 1, 1, 0, 1500), Block(2001, 1, 2, 1, 0)},
        {"a day beyond two months", Block(2001, 2, 90), Block(2001, 5, 1)},
        {"month 13", Block(2001, 13, 5), Block(2002, 1, 5)},
        {"day 0 steps back", Block(2001, 3, 0), Block(2001, 2, 28)},
        {"day 0 of January", Block(2001, 1, 0), Block(2000, 12, 31)},
        {"a valid date stays", Block(2024, 6, 30, 23, 59), Block(2024, 6, 30, 23, 59)},
    };
    for (const Case& c : cases) {
        DateTimeBlock block = c.in;
        NormalizeDateTime(block);
        // The fields are streamed one by one so a failure shows the actual date and time.
        EXPECT_EQ(block, c.out) << c.name << ": got " << block.year << "-" << block.month << "-"
                                << block.day << " " << block.hour << ":" << block.minute;
    }
}

TEST(TextUtilTest, NormalizeDateTimeEndsOnExtremeValues) {
    // Every field at the int16_t maximum tests that normalization ends. Only the ranges are
    // checked because the exact date is not fixed.
    DateTimeBlock block = Block(2000, 32767, 32767, 32767, 32767);
    NormalizeDateTime(block);
    EXPECT_GE(block.month, 1);
    EXPECT_LE(block.month, 12);
    EXPECT_GE(block.day, 1);
    EXPECT_LE(block.day, MonthLength(block.year, block.month));
    EXPECT_LE(block.hour, 23);
    EXPECT_LE(block.minute, 59);
}

TEST(TextUtilTest, ShortStringOperations) {
    EXPECT_EQ(LeftStr("Seattle", 3), "Sea");
    EXPECT_EQ(LeftStr("Seattle", 20), "Seattle");
    EXPECT_EQ(LeftStr("Seattle", 0), "");
    // A negative count gives an empty string, like zero.
    EXPECT_EQ(LeftStr("Seattle", -1), "");
    EXPECT_EQ(RightStr("Seattle", 3), "tle");
    EXPECT_EQ(RightStr("Seattle", 7), "Seattle");
    EXPECT_EQ(RightStr("Seattle", 20), "Seattle");
    EXPECT_EQ(RightStr("Seattle", 0), "");
    EXPECT_EQ(TrimRight("Aries  "), "Aries");
    // Leading blanks stay and trailing tabs go along with blanks.
    EXPECT_EQ(TrimRight("  a b \t "), "  a b \t");
    EXPECT_EQ(TrimRight("   "), "");
}

TEST(TextUtilTest, UpperTextUsesTheWholeCodePage) {
    EXPECT_EQ(UpperText("z\xFCrich"), "Z\xDCRICH");  // zürich
    // à..þ except ÷, then š œ ž ÿ; ß, µ, ÷ and the upper-case letters stay.
    EXPECT_EQ(UpperText("\xE0\xE7\xE9\xF1\xF6\xF8\xFE"), "\xC0\xC7\xC9\xD1\xD6\xD8\xDE");
    EXPECT_EQ(UpperText("\x9A\x9C\x9E\xFF"), "\x8A\x8C\x8E\x9F");
    EXPECT_EQ(UpperText("\xDF\xB5\xF7\xC9\x8A"), "\xDF\xB5\xF7\xC9\x8A");
    EXPECT_EQ(UpperText("abc-XYZ 09{}"), "ABC-XYZ 09{}");
    // Every byte maps to itself or to exactly one other, never into ASCII from above it.
    for (int b = 0x80; b <= 0xFF; ++b) {
        // The result goes through unsigned char so that bytes above 0x7F compare as 128..255, not
        // as negative char values.
        const auto upper = static_cast<unsigned char>(UpperChar(static_cast<char>(b)));
        EXPECT_GE(upper, 0x80) << b;
    }
}

}  // namespace
}  // namespace velmora
