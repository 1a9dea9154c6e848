#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "engine/DerivedPoints.h"

// The lines that the screen and the paper reports share. Columns are separated by tabs.
namespace velmora {

// The country name for a dialling code; empty when there is none.
using CountryNameLookup = std::function<std::string(int countryCode)>;

// The chart header: the person, the place and date, the time and coordinates.
std::string HeaderPersonLine(const ChartRecord& record);
std::string HeaderPlaceLine(const ChartRecord& record, const std::string& countryName,
                            int16_t dateOrder);
std::string HeaderTimeLine(const ChartRecord& record);

// "Chart of " / "Aspects of " followed by the name, first name and remark.
std::string TitleLine(const char* prefix, const ChartRecord& record);

// The ayanamsa (its degrees past the last multiple of 30) and the house system's name.
std::string AyanamsaLine(const ChartRecord& record);
// Point i (1..12) with its sign, degrees and retrograde mark beside house cusp i.
std::string PositionRow(const ChartRecord& record, int i);
// Row k (1..5) of the sign tallies: masculine alone, then feminine, cardinal, fixed and
// mutable each beside an element.
std::string TallyRow(const SignTally& tally, int k);
// A fictive point (0..2) with its sign and degrees.
std::string FictivePointRow(int index, float longitude);

// One aspect: the points, the aspect's name, the distance in degrees and minutes and the
// strength in a field of `strengthWidth`.
std::string AspectRow(const AspectEntry& entry, int strengthWidth);
// The distance from exactness as degrees and minutes: 2.5 gives 2.30, 2.999 gives 2.60 (the
// minutes come from the two-decimal rounding and are never carried).
double DistanceDegMin(float distance);

// Sums of the rounded strengths; a strength of 0 counts as negative. 16-bit like the totals
// they stand for.
struct AspectTotals {
    int16_t positive{0};
    int16_t negative{0};
    int16_t Global() const { return static_cast<int16_t>(positive + negative); }
    void Add(float strength);
};

}  // namespace velmora
