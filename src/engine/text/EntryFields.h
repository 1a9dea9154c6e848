#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/DateTimeBlock.h"

// The rules of the date, time and number entry fields: how a value is shown in an edit
// field, how typed text is read back, and which values the fields accept. The widgets of the
// program put these rules behind their edit controls.
namespace velmora {

// Text limits of the edit controls.
constexpr int kDateFieldLimit = 11;  // room for a four-digit year
constexpr int kTimeFieldLimit = 5;
constexpr int kDateReadLimit = 15;  // characters of a date text that are read
constexpr int kRealReadLimit = 35;  // characters of a number text that are read

// A date as typed: plain ints so that out-of-range input can be refused before it is stored.
struct TypedDate {
    int year{0};
    int month{0};
    int day{0};
};

struct TypedTime {
    int hour{0};
    int minute{0};
};

// " 6/15/1990" in month-first order (0), "15/ 6/1990" in day-first order (1): day and month in
// two characters, blank-padded, the year in at least four digits with leading zeros.
std::string ShowDate(const DateTimeBlock& date, int dateOrder);

// Reads three numbers cut at the first and the second character that cannot continue a
// number; blanks before a number are skipped. Day first in order 1, month first otherwise;
// a year below 100 is in the 1900s (75 is 1975).
TypedDate ReadDate(std::string_view text, int dateOrder);

// True for a day that exists in the month of that year, February 29 only in Gregorian leap
// years (so 29 February 1900 and 2100 are refused). Years outside kFirstYear..kLastYear are
// refused too.
bool IsValidDate(int year, int month, int day);
// The years a date may have: the record keeps the year as int16, the day count reads the same
// bits as uint16, and both agree only on 0..32767.
constexpr int kFirstYear = 0;
constexpr int kLastYear = 32767;

// "14:30", " 9: 5".
std::string ShowTime(const DateTimeBlock& time);

// The hour is the number before the first character that cannot continue a number, the
// minute the number after it (9.30 and 9:30 alike); a time typed without a separator has
// minute 0.
TypedTime ReadTime(std::string_view text);

bool IsValidTime(const TypedTime& time);

// The value written with `width` characters and `decimals` decimals, leading blanks removed
// (-1.5 with width 6 and 2 decimals shows "-1.50").
std::string ShowReal(double value, int width, int decimals);

// The text (its first 35 characters) as a decimal number, read independently of the process
// locale. Leading blanks and a plus sign are allowed; the longest number at the start counts,
// text without one and values that are not finite give 0.
double ReadReal(std::string_view text);

// The characters the time-shift field lets the user type: digits, "+", "-", "." and the
// letters of "auto".
bool IsTimeShiftChar(char c);

// True when the time-shift text asks for the automatic time shift.
bool IsAutoTimeShift(std::string_view text);

// Texts of the refusal messages and of the date label of the chart dialog.
std::string DateFormatHint(int dateOrder);  // "dd/mm/yy(yy)" or "mm/dd/yy(yy)"
inline constexpr const char* kDateIncorrectCaption = "Date incorrect";
inline constexpr const char* kTimeIncorrectCaption = "Time incorrect";
inline constexpr const char* kTimeFormatHint = "hh.mm";
std::string DateLabel(int dateOrder);  // "Date dd/mm/yyyy " or "Date mm/dd/yyyy "

}  // namespace velmora
