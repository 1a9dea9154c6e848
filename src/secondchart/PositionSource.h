#pragma once

#include <memory>
#include <string_view>

#include "engine/ChartRecord.h"
#include "engine/Ephemeris.h"

// Where the searches of the second-chart commands get the moving points from. The chart
// computation gives one implementation; a finer ephemeris can stand in for it.
namespace velmora {

// Julian day of 1970 January 1, 0:00 UT, the origin of the minute counts of CivilMinutes.
constexpr double kJulianDayOfMinuteZero = 2440587.5;

struct BodyPosition {
    double longitude{0.0};  // degrees, [0, 360), in the zodiac of the chart searched against
    bool retrograde{false};
};

class PositionSource {
public:
    virtual ~PositionSource() = default;
    // Position of PointId 1..12 at the instant, a Julian day in universal time.
    virtual BodyPosition Position(int pointId, double julianDayUt) const = 0;
};

// The source for the chosen ephemeris, in the zodiac and at the place of `reference`.
std::unique_ptr<PositionSource> MakePositionSource(const ChartRecord& reference,
                                                   const EphemerisChoice& choice);

// "Classic" or "Precise", as a header line names the ephemeris.
std::string_view EphemerisTitle(EphemerisKind kind);

}  // namespace velmora
