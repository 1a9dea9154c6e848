/*
 * Tests the text forms of entry fields: dates shown and read in month-first or day-first order,
 * the check that a date exists, times shown, read and checked, real numbers shown to fixed
 * decimals and read from leading text, and the filter and labels of the time-shift and date
 * fields. ReadDate and ReadTime never refuse a text; IsValidDate and IsValidTime judge the values
 * they return afterwards.
 */
#include <gtest/gtest.h>

#include "engine/text/EntryFields.h"
#include "engine/text/TextUtil.h"

namespace velmora {
namespace {

// Hour and minute default to 0; every value is narrowed to the block's int16_t fields.
DateTimeBlock Block(int year, int month, int day, int hour = 0, int minute = 0) {
    DateTimeBlock b;
    b.year = static_cast<int16_t>(year);
    b.month = static_cast<int16_t>(month);
    b.day = static_cast<int16_t>(day);
    b.hour = static_cast<int16_t>(hour);
    b.minute = static_cast<int16_t>(minute);
    return b;
}

TEST(EntryFieldsTest, ShowsDatesInBothOrdersAndReadsThemBack) {
    const DateTimeBlock june = Block(1990, 6, 15);
    // Day and month are padded with a blank to two places and the year with zeros to four, so year
    // 33 shows as 0033.
    EXPECT_EQ(ShowDate(june, kMonthFirst), " 6/15/1990");
    EXPECT_EQ(ShowDate(june, kDayFirst), "15/ 6/1990");
    EXPECT_EQ(ShowDate(Block(33, 1, 2), kDayFirst), " 2/ 1/0033");
    for (int order : {kMonthFirst, kDayFirst}) {
        // Showing a date and reading it back in the same order gives the same day.
        const TypedDate back = ReadDate(ShowDate(june, order), order);
        EXPECT_EQ(back.year, 1990);
        EXPECT_EQ(back.month, 6);
        EXPECT_EQ(back.day, 15);
    }
}

TEST(EntryFieldsTest, ReadsDatesWithAnySeparatorAndTwoDigitYears) {
    struct Case {
        const char* text;
        int order;
        int year, month, day;
    };
    const Case cases[] = {
        {"15/6/90", kDayFirst, 1990, 6, 15},   {"6/15/90", kMonthFirst, 1990, 6, 15},
        {"15.6.1990", kDayFirst, 1990, 6, 15}, {"15-6-75", kDayFirst, 1975, 6, 15},
        {"1 2 2003", kMonthFirst, 2003, 1, 2}, {"3/4/0", kDayFirst, 1900, 4, 3},
        {"15/6", kDayFirst, 1900, 6, 15},  // a missing year reads as 0, so 1900
    };
    for (const Case& c : cases) {
        const TypedDate d = ReadDate(c.text, c.order);
        EXPECT_EQ(d.year, c.year) << c.text;
        EXPECT_EQ(d.month, c.month) << c.text;
        EXPECT_EQ(d.day, c.day) << c.text;
    }
}

TEST(EntryFieldsTest, AcceptsOnlyDaysThatExist) {
    struct Case {
        const char* text;
        int order;
        bool valid;
    };
    const Case cases[] = {
        {"29/2/1996", kDayFirst, true},
        {"29/2/1997", kDayFirst, false},
        {"30/2/2000", kDayFirst, false},
        {"0/2/1996", kDayFirst, false},
        {"31/4/1990", kDayFirst, false},
        {"4/31/1990", kMonthFirst, false},
        {"30/4/1990", kDayFirst, true},
        {"31/12/1990", kDayFirst, true},
        {"1/13/1990", kDayFirst, false},
        {"13/1/1990", kMonthFirst, false},
        {"29/2/2000", kDayFirst, true},
        {"2/29/2000", kMonthFirst, true},
        // Gregorian leap rule: the century years 1900 and 2100 have no 29 February.
        {"29/2/1900", kDayFirst, false},
        {"2/29/2100", kMonthFirst, false},
        {"32/1/1990", kDayFirst, false},
        {"1/1/40000", kDayFirst, false},
    };
    for (const Case& c : cases) {
        const TypedDate d = ReadDate(c.text, c.order);
        EXPECT_EQ(IsValidDate(d.year, d.month, d.day), c.valid) << c.text;
    }
    // Years where the stored int16 and the day count's uint16 reading part ways are refused.
    const struct {
        int year;
        bool valid;
    } years[] = {{-500, false}, {-1, false}, {0, true}, {32767, true}, {32768, false}};
    for (const auto& y : years) EXPECT_EQ(IsValidDate(y.year, 3, 15), y.valid) << y.year;
}

TEST(EntryFieldsTest, ShowsReadsAndChecksTimes) {
    EXPECT_EQ(ShowTime(Block(0, 0, 0, 14, 30)), "14:30");
    // Hour and minute are each padded with a blank to two places.
    EXPECT_EQ(ShowTime(Block(0, 0, 0, 9, 5)), " 9: 5");
    struct Case {
        const char* text;
        int hour, minute;
        bool valid;
    };
    const Case cases[] = {
        {"9.30", 9, 30, true},    {"9:30", 9, 30, true},   {" 9: 5", 9, 5, true},
        {"0.00", 0, 0, true},     {"23.59", 23, 59, true}, {"24.00", 24, 0, false},
        {"12.60", 12, 60, false}, {"7", 7, 0, true},       {"-1.10", -1, 10, false},
    };
    for (const Case& c : cases) {
        const TypedTime t = ReadTime(c.text);
        EXPECT_EQ(t.hour, c.hour) << c.text;
        EXPECT_EQ(t.minute, c.minute) << c.text;
        EXPECT_EQ(IsValidTime(t), c.valid) << c.text;
    }
}

TEST(EntryFieldsTest, ShowsAndReadsRealNumbers) {
    // Neither result is padded up to the second argument.
    EXPECT_EQ(ShowReal(-1.5, 6, 2), "-1.50");
    EXPECT_EQ(ShowReal(47.37, 7, 2), "47.37");
    EXPECT_EQ(ShowReal(1234567.0, 6, 2), "1234567.00");  // never cut
    EXPECT_EQ(ShowReal(0.125, 6, 2), "0.12");            // an exact half goes to even
    EXPECT_DOUBLE_EQ(ReadReal("-1.5"), -1.5);
    EXPECT_DOUBLE_EQ(ReadReal("  +2.25"), 2.25);
    EXPECT_DOUBLE_EQ(ReadReal(".5"), 0.5);
    // Reading stops at the first character that cannot continue a number, and inf, nan and words
    // read as 0.
    EXPECT_DOUBLE_EQ(ReadReal("3.5abc"), 3.5);
    EXPECT_DOUBLE_EQ(ReadReal("auto"), 0.0);
    EXPECT_DOUBLE_EQ(ReadReal(""), 0.0);
    EXPECT_DOUBLE_EQ(ReadReal("inf"), 0.0);
    EXPECT_DOUBLE_EQ(ReadReal("nan"), 0.0);
    EXPECT_DOUBLE_EQ(ReadReal("1e400"), 1.0);  // no exponent form: the number ends at "e"
}

TEST(EntryFieldsTest, TimeShiftFilterAndAutoWord) {
    // Only digits, signs, the dot and the lower-case letters of auto pass the filter.
    for (char c : std::string("0123456789+-.auto")) EXPECT_TRUE(IsTimeShiftChar(c)) << c;
    for (char c : std::string("bxAUTO ,e")) EXPECT_FALSE(IsTimeShiftChar(c)) << c;
    EXPECT_TRUE(IsAutoTimeShift("auto"));
    // Extra characters after the word do not matter, but the whole word must be there.
    EXPECT_TRUE(IsAutoTimeShift("autoo"));
    EXPECT_FALSE(IsAutoTimeShift("aut"));
    EXPECT_FALSE(IsAutoTimeShift("1.00"));
    EXPECT_EQ(DateFormatHint(kDayFirst), "dd/mm/yy(yy)");
    EXPECT_EQ(DateFormatHint(kMonthFirst), "mm/dd/yy(yy)");
    // Both labels end in a blank.
    EXPECT_EQ(DateLabel(kDayFirst), "Date dd/mm/yyyy ");
    EXPECT_EQ(DateLabel(kMonthFirst), "Date mm/dd/yyyy ");
}

}  // namespace
}  // namespace velmora
