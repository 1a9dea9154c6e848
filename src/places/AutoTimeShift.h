#pragma once

#include <string>

#include "engine/ChartRecord.h"
#include "engine/DateTimeBlock.h"

namespace velmora {

class TimeTables;

// Keys of the time tables are built from the birth's date and hour: the date part is the year
// in 4 digits, the month and the day in 2 ("19900615"); the hour part is the hour right-aligned
// in 3 characters ("  9").
std::string TimeKeyDatePart(const DateTimeBlock& time);
std::string TimeKeyHourPart(const DateTimeBlock& time);

// Probes of the time tables are cut to this many characters.
constexpr size_t kTimeProbeLength = 28;

// Shifts in time2.dbf beyond +-16 hours are codes.
constexpr double kLargestShift = 16.0;
constexpr int kShiftFromLongitude = 255;  // the whole hours of the longitude / 15
constexpr int kLocalMeanTime = 254;       // the longitude as time, h.mm

// Derives the chart's time shift (h.mm, positive west) from its country and area codes, its
// birth date and hour and its longitude, writes it into record.timeShift and tells whether the
// result is certain. Reads only countryCode, areaCode, birthTime and longitude.
bool AutoTimeShift(TimeTables& tables, ChartRecord& record);

// The same with dataDir + "time1.dbf" and "time2.dbf", opened and closed for this computation.
bool AutoTimeShift(const std::string& dataDir, ChartRecord& record);

}  // namespace velmora
