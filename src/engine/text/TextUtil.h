#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/text/DateTimeBlock.h"

// Date and time text, short string operations and the date-time carry that the other
// subsystems share. Nothing here keeps state: the date order is passed in by the caller (it
// comes from the options, through DateOrderOf).
namespace velmora {

// Date order values: kDayFirst writes day/month/year; any other value month/day/year.
constexpr int16_t kMonthFirst = 0;
constexpr int16_t kDayFirst = 1;

// " 6/15/1990" (month first) or "15/ 6/1990" (day first): day and month in two characters,
// blank-padded, the year in at least four.
std::string DateToText(const DateTimeBlock& date, int16_t dateOrder);

// "14:30", " 9: 5": hour and minute in two characters each, blank-padded.
std::string TimeToText(const DateTimeBlock& time);

// "Sunday" .. "Saturday" for 1..7; empty text otherwise.
std::string WeekdayName(int weekday);

// Local wall-clock time, to the second.
using LocalClock = std::function<std::chrono::local_seconds()>;

// The machine's local time; the one place that reads the system clock.
std::chrono::local_seconds SystemLocalTime();

// Fills year, month, day, hour and minute from the clock, and the seconds into the sixth word
// (where a computed chart keeps its weekday).
void FillFromClock(DateTimeBlock& out, const LocalClock& clock);

// Carries minutes above 59 into hours, hours above 23 into days, and days outside their
// Gregorian month into the neighbouring months and years.
void NormalizeDateTime(DateTimeBlock& dateTime);

// Gregorian length of a month 1..12.
int MonthLength(int year, int month);

// The first n bytes of the text (all of it when shorter, none for n <= 0).
std::string LeftStr(std::string_view text, int n);
// The last n bytes of the text (all of it when shorter, none for n <= 0).
std::string RightStr(std::string_view text, int n);
// The text without its trailing blanks.
std::string TrimRight(std::string_view text);
// The CP1252 text in upper case, accented letters included ("zürich" gives "ZÜRICH").
std::string UpperText(std::string_view text);
// One CP1252 byte in upper case.
char UpperChar(char c);

}  // namespace velmora
