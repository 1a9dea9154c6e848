#pragma once

#include <cstdint>
#include <optional>

#include "engine/text/DateTimeBlock.h"

// Local civil date and time as one count of minutes, so that moments can be compared,
// subtracted and stepped across month and year ends (proleptic Gregorian calendar).
namespace velmora {

// Minutes from 1970 January 1, 0:00 to the date and time of the block. A month outside 1..12
// is taken as the nearest of January or December, as the chart computation reads it; days,
// hours and minutes outside their ranges carry arithmetically (day 0 is the last day of the
// previous month).
int64_t MinutesOf(const DateTimeBlock& time);

// The date and time of a minute count, weekday 0; nothing when the year falls outside
// 1..32767, which the record's 16-bit year cannot hold as a date of our era.
std::optional<DateTimeBlock> DateTimeOfMinutes(int64_t minutes);

}  // namespace velmora
