#pragma once

#include <string>

#include "engine/ChartRecord.h"
#include "engine/text/DateTimeBlock.h"
#include "places/TimeShiftFinding.h"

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
// birth date and time and its longitude, with where it came from and why it may be uncertain.
// Reads only countryCode, areaCode, birthTime (date, hour, minute) and longitude.
//
// It is certain when the country and area have rules of their own and the zone its own shift
// at that local time. It is uncertain when the local time was skipped or repeated by a change
// of clocks, when the shift is estimated (no rule, no zone, local mean time, a value the table
// marks doubtful), or when the area has no rules and the country's main zone answered. A
// country or zone without records of its own is estimated from the longitude rather than
// given the neighbouring country's rules.
TimeShiftFinding FindTimeShift(TimeTables& tables, const ChartRecord& record);

// FindTimeShift, its shift written into record.timeShift; tells whether it is certain.
bool AutoTimeShift(TimeTables& tables, ChartRecord& record);

// The same with dataDir + "time1.dbf" and "time2.dbf" (and "zonename.dbf" when there), opened
// and closed for this computation. A chart without an area (an old chart, the factory default
// locality) is looked up with the area of its locality in dataDir + "city.dbf" when the towns
// of that name under its code agree on one; the record itself is not changed.
TimeShiftFinding FindTimeShift(const std::string& dataDir, const ChartRecord& record);
bool AutoTimeShift(const std::string& dataDir, ChartRecord& record);

// The area of the towns named like the chart's locality (any case) under its country code in
// dataDir + "city.dbf"; 0 when there is none, when they disagree, or when the table is missing
// or cannot be read.
int16_t AreaOfLocality(const std::string& dataDir, const ChartRecord& record);

}  // namespace velmora
