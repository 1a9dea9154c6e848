#pragma once

#include <array>
#include <cstdint>

#include "engine/text/DateTimeBlock.h"

namespace velmora {

// Number of chart points: 1..12 bodies and lunar points, 13..24 the house cusps I..XII.
constexpr int kPointCount = 24;
// Number of points that can carry a retrograde flag (the bodies and lunar points).
constexpr int kBodyCount = 12;

// The computed chart, the last block of the chart record.
struct ChartCalc {
    double siderealTime{0.0};  // local sidereal time of the birth instant, radians in [0, 2pi)
    // Ecliptic longitude of each PointId in degrees, [0, 360). Index 0 is unused so that
    // point[p] is PointId p.
    std::array<double, kPointCount + 1> point{};
    // 1 when the body of that PointId moves backwards in longitude; index 0 unused.
    std::array<int16_t, kBodyCount + 1> retrograde{};

    friend bool operator==(const ChartCalc&, const ChartCalc&) = default;
};

// One chart: the birth data of a person and, after ComputeChart, the computed chart.
// Text fields are NUL-terminated CP1252 text inside their fixed size; every byte is kept so
// that a record read from a file is written back unchanged (the codec lives in charts/).
// Characters a locality edit field takes (chart dialogs, second charts, the default locality);
// the record's field could hold 33.
constexpr int kLocalityFieldLimit = 29;

struct ChartRecord {
    std::array<char, 21> name{};       // family name, at most 20 characters
    std::array<char, 21> firstName{};  // at most 20 characters
    std::array<char, 21> remark{};     // at most 20 characters
    double ayanamsa{0.0};              // degrees subtracted in the sidereal zodiac (computed)
    uint8_t sidereal{0};               // 0 tropical, 1 sidereal
    std::array<char, 34> locality{};   // locality name, at most 33 characters
    uint8_t windowKind{0};    // text window that last held the chart: 0 listing, 1 analysis,
                              // 2 aspects, 3 fictive points
    uint8_t houseSystem{0};   // 0 Placidus, 1 Campanus, 2 Montroyal, 3 Equal; others Placidus
    int16_t sex{0};           // 1 man, 0 woman
    double julianDay{0.0};    // Julian day of the birth instant (computed)
    int16_t countryCode{0};   // international dialling code of the locality's country
    int16_t areaCode{0};      // area code of the locality
    DateTimeBlock birthTime;  // local civil date and time of birth
    double timeShift{0.0};    // hours added to local time to obtain universal time, h.mm form
    double longitude{0.0};    // geographic longitude, d.mm form, positive west
    double latitude{0.0};     // geographic latitude, d.mm form, positive north
    ChartCalc calc;

    friend bool operator==(const ChartRecord&, const ChartRecord&) = default;
};

}  // namespace velmora
