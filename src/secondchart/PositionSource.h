#pragma once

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

}  // namespace velmora
