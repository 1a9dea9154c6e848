#pragma once

#include <cstdint>

#include "engine/text/DateTimeBlock.h"

// Calendar, time scales and the small angle helpers used to reduce, split and print
// longitudes. Everything here is a pure function. Times and coordinates typed by the user are
// in the h.mm / d.mm forms: the integer part is whole hours or degrees, the first two
// decimals are minutes (47.37 is 47 degrees 37 minutes; -1.30 is minus 1 h 30 min).
namespace velmora {

// Gregorian rule; year 0 is a leap year.
bool IsLeapYear(int32_t year);

// Time in Julian centuries of 36525 days from 2000 January 1, 12h UT, for the local civil date
// of `time` and the universal time `utHours` in decimal hours (already converted from h.mm; it
// may lie outside 0..24 and then moves the instant into the neighbouring day). Writes the
// weekday of the date as entered (1 Sunday .. 7 Saturday) into time.weekday and the Julian
// day of the instant into julianDay. The year is read as an unsigned 16-bit value; a month
// outside 1..12 is taken as the nearest of January or December.
double JulianCenturies(DateTimeBlock& time, double utHours, double& julianDay);

// Local sidereal time in radians, [0, 2pi), from T, the geographic longitude in radians
// (positive west) and the universal time as an angle (UT hours * pi / 12).
double LocalSiderealTime(double t, double longitude, double utAngle);

// The angle reduced into [0, 360). NaN and infinities give 0, so a damaged value can never
// keep a reduction loop running.
float Normalize360(float degrees);
double Normalize360(double degrees);

// Sign of a longitude, 1 Aries .. 12 Pisces for [0, 360). Outside one turn the count of
// thirty-degree steps goes on (360 gives 13, 907 gives 31, -35 gives 0), so callers that
// look the number up in a table check its range; a double just below 360 can round up to
// 360 as a single.
int16_t SignOf(float longitude);
// Degrees of the longitude past the start of its sign: past the last multiple of 30 for any
// value from -30 up.
float DegreesInSign(float longitude);

// A decimal value in d.mm or h.mm form; minutes are rounded to the nearest and capped at 59,
// never carried into the next degree or hour. Negative minutes are not capped.
double ToDegMin(float value);

struct SplitLongitudeResult {
    int16_t sign{1};         // 1..12
    float degreesInSign{0};  // d.mm form
};
SplitLongitudeResult SplitLongitude(float longitude);

// Radians to hours in h.mm form (the sidereal time as printed).
double RadiansToHourMin(double radians);
// d.mm degrees to radians; minute decimals of 60 or more are converted arithmetically.
double DegMinToRadians(double degMin);

// h.mm (or d.mm) to decimal hours (degrees), and back without any cap on the minutes.
double HourMinToDecimal(double hourMin);
double DecimalToHourMin(double decimal);

}  // namespace velmora
