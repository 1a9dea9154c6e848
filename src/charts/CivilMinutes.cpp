#include "charts/CivilMinutes.h"

#include <chrono>

namespace velmora {

namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;

}  // namespace

int64_t MinutesOf(const DateTimeBlock& time) {
    using namespace std::chrono;
    const int month = time.month < 1 ? 1 : (time.month > 12 ? 12 : time.month);
    // -32768 is the one 16-bit year the calendar cannot name.
    const int y = time.year < -32767 ? -32767 : time.year;
    const sys_days first = year{y} / std::chrono::month{static_cast<unsigned>(month)} / 1;
    const int64_t dayNumber = first.time_since_epoch().count() + (time.day - 1);
    return dayNumber * kMinutesPerDay + int64_t{time.hour} * 60 + time.minute;
}

std::optional<DateTimeBlock> DateTimeOfMinutes(int64_t minutes) {
    using namespace std::chrono;
    // Floor division keeps the time of day in 0..1439 for moments before 1970 too.
    int64_t dayNumber = minutes / kMinutesPerDay;
    int64_t minuteOfDay = minutes % kMinutesPerDay;
    if (minuteOfDay < 0) {
        minuteOfDay += kMinutesPerDay;
        --dayNumber;
    }
    // Beyond this many days from 1970 no year of 1..32767 can be reached; checking first keeps
    // the day count inside the calendar's own range.
    constexpr int64_t kDayLimit = 32768LL * 366;
    if (dayNumber < -kDayLimit || dayNumber > kDayLimit) return std::nullopt;
    const year_month_day date{sys_days{days{dayNumber}}};
    const int y = static_cast<int>(date.year());
    if (y < 1 || y > 32767) return std::nullopt;
    DateTimeBlock block;
    block.year = static_cast<int16_t>(y);
    block.month = static_cast<int16_t>(static_cast<unsigned>(date.month()));
    block.day = static_cast<int16_t>(static_cast<unsigned>(date.day()));
    block.hour = static_cast<int16_t>(minuteOfDay / 60);
    block.minute = static_cast<int16_t>(minuteOfDay % 60);
    block.weekday = 0;
    return block;
}

}  // namespace velmora
