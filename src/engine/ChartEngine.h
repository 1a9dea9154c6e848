#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ChartRecord.h"

// The chart computation and the point vocabulary every subsystem shows.
namespace velmora {

// Chart points: 1..12 the bodies and lunar points, 13..24 the house cusps I..XII.
enum PointId : int {
    kSun = 1,
    kMoon = 2,
    kMercury = 3,
    kVenus = 4,
    kMars = 5,
    kJupiter = 6,
    kSaturn = 7,
    kUranus = 8,
    kNeptune = 9,
    kPluto = 10,
    kLilith = 11,     // mean lunar apogee
    kNorthNode = 12,  // north lunar node
    kAscendant = 13,  // cusp I; cusp k is 12 + k
    kMidheaven = 22,  // cusp X
};

// Fills the computed part of the record from its birth data: julianDay, the weekday of
// birthTime, ayanamsa, calc.siderealTime, calc.point[1..24] and calc.retrograde[1..12].
// Reads year, month, day, hour, minute, timeShift (h.mm), longitude and latitude (d.mm),
// sidereal and houseSystem; nothing computed earlier is used, so recomputing gives the same
// values. Damaged values (NaN, infinities, dates far out of range) give a meaningless but
// well-formed chart: every angle stays finite and in range, and no loop runs away.
void ComputeChart(ChartRecord& record);

// One day's motion in longitude, later minus current, reduced into [-180, 180] so that a
// body crossing 0 degrees Aries is judged by its true direction. Negative means retrograde.
double DailyMotion(double current, double later);

// Ayanamsa in degrees at T for the sidereal zodiac.
double Ayanamsa(double t);

// Name tables. Out-of-range numbers give an empty text.
std::string_view PointLongName(int pointId);        // "Sun" .. "Ascend" .. "Midheavn" .. "XII"
std::string_view PointAbbreviation(int pointId);    // "Sun", "Mer" .. "RS" .. "MH" .. "XII"
std::string_view SignName(int sign);                // 1..12, "Aries " .. "Pisces"
std::string_view SignAbbreviation(int sign);        // 1..12, "Ari" .. "Pis"
std::string_view HouseLabel(int house);             // 1..12, "RS" .. "XII"
std::string_view HouseSystemName(int houseSystem);  // 0..3, "Placidus" .. "Equal"

}  // namespace velmora
