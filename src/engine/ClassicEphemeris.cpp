/*
 * Implements the closed-form model behind the Ephemeris interface. Whole charts go straight to the
 * free ComputeChart. Single-body queries rebuild each longitude from the Sun's orbit, the planet
 * bodies or the Moon series.
 */
#include "engine/ClassicEphemeris.h"

#include "engine/ChartEngine.h"
#include "engine/ComputeBodies.h"
#include "engine/MoonBody.h"
#include "engine/OrbitBody.h"

namespace velmora {

namespace {

// Longitude of PointId 1..12 at T, degrees in [0, 360).
double ClassicLongitude(int pointId, double t) {
    // Solved first because each planet's geocentric longitude is taken relative to this Sun
    // vector.
    SunVector sun;
    const double sunLongitude = SunLongitude(t, sun);
    if (pointId == kSun) return sunLongitude;
    if (pointId >= kMercury && pointId <= kPluto) return PlanetLongitudeOf(pointId, t, sun);
    const MoonBody moon(t);
    if (pointId == kMoon) return moon.moonLongitude;
    return pointId == kLilith ? moon.lilith : moon.northNode;
}

}  // namespace

void ClassicEphemeris::ComputeChart(ChartRecord& record) const { velmora::ComputeChart(record); }

BodyState ClassicEphemeris::BodyAt(int pointId, double julianDayUt) const {
    if (pointId < kSun || pointId > kNorthNode) return {};
    constexpr double kDay = 1.0 / 36525.0;
    // T is Julian centuries from JD 2451545.0, and kDay is one day in those units, so the speed is
    // the longitude at T + 1/36525 minus the longitude at T.
    const double t = (julianDayUt - 2451545.0) / 36525.0;
    BodyState state;
    state.longitude = ClassicLongitude(pointId, t);
    state.speed = DailyMotion(state.longitude, ClassicLongitude(pointId, t + kDay));
    return state;
}

std::string ClassicEphemeris::HeaderLine(const ChartRecord& /*record*/) const { return {}; }

}  // namespace velmora
