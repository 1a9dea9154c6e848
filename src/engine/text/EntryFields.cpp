#include "engine/text/EntryFields.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/text/TextUtil.h"

namespace velmora {

namespace {

// Numbers are capped well inside int so that a long run of digits cannot overflow; every
// capped value is refused later by the range checks.
constexpr int kNumberCap = 999999;

// Reads an optionally signed whole number at `pos`, skipping blanks before it, and leaves
// `pos` on the first character that cannot continue it. No digits give 0.
int ReadWhole(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (value < kNumberCap) value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return negative ? -value : value;
}

std::string Padded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

}  // namespace

std::string ShowDate(const DateTimeBlock& date, int dateOrder) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(date.year));
    const std::string day = Padded(date.day, 2);
    const std::string month = Padded(date.month, 2);
    if (dateOrder == kDayFirst) return day + "/" + month + "/" + year;
    return month + "/" + day + "/" + year;
}

TypedDate ReadDate(std::string_view text, int dateOrder) {
    text = text.substr(0, kDateReadLimit);
    std::size_t pos = 0;
    int numbers[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        numbers[k] = ReadWhole(text, pos);
        if (pos < text.size()) ++pos;  // the character that cut the number is a separator
    }
    TypedDate date;
    if (dateOrder == kDayFirst) {
        date.day = numbers[0];
        date.month = numbers[1];
    } else {
        date.month = numbers[0];
        date.day = numbers[1];
    }
    date.year = numbers[2] < 100 ? numbers[2] + 1900 : numbers[2];
    return date;
}

bool IsValidDate(int year, int month, int day) {
    // The record stores the year as int16 and the day count reads it as uint16: only the years
    // both read alike are dates.
    if (year < kFirstYear || year > kLastYear) return false;
    if (month < 1 || month > 12) return false;
    return day >= 1 && day <= MonthLength(year, month);
}

std::string ShowTime(const DateTimeBlock& time) {
    return Padded(time.hour, 2) + ":" + Padded(time.minute, 2);
}

TypedTime ReadTime(std::string_view text) {
    std::size_t pos = 0;
    TypedTime time;
    time.hour = ReadWhole(text, pos);
    if (pos < text.size()) {
        ++pos;
        time.minute = ReadWhole(text, pos);
    }
    return time;
}

bool IsValidTime(const TypedTime& time) {
    return time.hour >= 0 && time.hour <= 23 && time.minute >= 0 && time.minute <= 59;
}

std::string ShowReal(double value, int width, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    std::string text = buffer;
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

double ReadReal(std::string_view text) {
    text = text.substr(0, kRealReadLimit);
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos < text.size() && text[pos] == '+') ++pos;
    double value = 0.0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

bool IsTimeShiftChar(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'a' || c == 'o' ||
           c == 't' || c == 'u';
}

bool IsAutoTimeShift(std::string_view text) { return text.substr(0, 4) == "auto"; }

std::string DateFormatHint(int dateOrder) {
    return dateOrder == kDayFirst ? "dd/mm/yy(yy)" : "mm/dd/yy(yy)";
}

std::string DateLabel(int dateOrder) {
    return dateOrder == kDayFirst ? "Date dd/mm/yyyy " : "Date mm/dd/yyyy ";
}

}  // namespace velmora
