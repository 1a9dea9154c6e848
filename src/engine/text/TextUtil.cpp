#include "engine/text/TextUtil.h"

#include <array>
#include <ctime>


namespace velmora {

namespace {

constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// A number right-aligned in at least `width` characters.
std::string Padded(long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

bool IsGregorianLeap(long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

std::string DateToText(const DateTimeBlock& date, int16_t dateOrder) {
    const std::string day = Padded(date.day, 2);
    const std::string month = Padded(date.month, 2);
    const std::string year = Padded(date.year, 4);
    if (dateOrder == kDayFirst) return day + "/" + month + "/" + year;
    return month + "/" + day + "/" + year;
}

std::string TimeToText(const DateTimeBlock& time) {
    return Padded(time.hour, 2) + ":" + Padded(time.minute, 2);
}

std::string WeekdayName(int weekday) {
    if (weekday < 1 || weekday > 7) return {};
    return kWeekdays[weekday - 1];
}

std::chrono::local_seconds SystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return std::chrono::local_seconds{std::chrono::seconds{now}};
    }
    using namespace std::chrono;
    const local_days day{year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} /
                         std::chrono::day{unsigned(local.tm_mday)}};
    // A leap second (tm_sec 60) is shown as 59.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{second};
}

void FillFromClock(DateTimeBlock& out, const LocalClock& clock) {
    using namespace std::chrono;
    const local_seconds now = clock();
    const local_days day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{now - day};
    out.year = static_cast<int16_t>(int(date.year()));
    out.month = static_cast<int16_t>(unsigned(date.month()));
    out.day = static_cast<int16_t>(unsigned(date.day()));
    out.hour = static_cast<int16_t>(time.hours().count());
    out.minute = static_cast<int16_t>(time.minutes().count());
    out.weekday = static_cast<int16_t>(time.seconds().count());
}

int MonthLength(int year, int month) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return IsGregorianLeap(year) ? 29 : 28;
        default:
            return 31;
    }
}

void NormalizeDateTime(DateTimeBlock& dateTime) {
    // Work in wide integers: a damaged or extreme block must not overflow while carrying.
    long year = dateTime.year;
    long month = dateTime.month;
    long day = dateTime.day;
    long hour = dateTime.hour;
    long minute = dateTime.minute;

    if (minute > 59) {
        hour += minute / 60;
        minute %= 60;
    }
    if (hour > 23) {
        day += hour / 24;
        hour %= 24;
    }
    // Months outside 1..12 are carried into the year first, so a month length always exists.
    auto wrapMonth = [&] {
        while (month > 12) {
            month -= 12;
            ++year;
        }
        while (month < 1) {
            month += 12;
            --year;
        }
    };
    wrapMonth();
    // Each pass moves the day by one month; it runs at least twice and until the day exists
    // in its month, which also covers a jump of several months at once.
    for (int pass = 0;; ++pass) {
        const int length = MonthLength(int(year), int(month));
        if (pass >= 2 && day >= 1 && day <= length) break;
        if (day > length) {
            day -= length;
            ++month;
        } else if (day < 1) {
            day += MonthLength(int(year), month == 1 ? 12 : int(month) - 1);
            --month;
        }
        wrapMonth();
    }

    dateTime.year = static_cast<int16_t>(year);
    dateTime.month = static_cast<int16_t>(month);
    dateTime.day = static_cast<int16_t>(day);
    dateTime.hour = static_cast<int16_t>(hour);
    dateTime.minute = static_cast<int16_t>(minute);
}

std::string LeftStr(std::string_view text, int n) {
    if (n <= 0) return {};
    return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string RightStr(std::string_view text, int n) {
    if (n <= 0) return {};
    const auto count = static_cast<std::size_t>(n);
    if (count >= text.size()) return std::string(text);
    return std::string(text.substr(text.size() - count));
}

std::string TrimRight(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) return {};
    return std::string(text.substr(0, end + 1));
}

char UpperChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 0x20);
    // Latin-1 lower-case letters, except the division sign 0xF7 (and ÿ, handled below).
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return static_cast<char>(byte - 0x20);
    switch (byte) {
        case 0x9A:  // š
            return static_cast<char>(0x8A);
        case 0x9C:  // œ
            return static_cast<char>(0x8C);
        case 0x9E:  // ž
            return static_cast<char>(0x8E);
        case 0xFF:  // ÿ
            return static_cast<char>(0x9F);
        default:
            return c;  // ß and µ have no upper case in this code page
    }
}

std::string UpperText(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = UpperChar(c);
    return upper;
}

}  // namespace velmora
