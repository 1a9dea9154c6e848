/*
 * Asks the precise ephemeris for one body at an exact instant, subtracts the ayanamsa at that
 * instant when the reference chart is sidereal, and marks the body retrograde when its speed is
 * negative.
 */
#include "secondchart/PrecisePositions.h"

#include <cmath>

namespace velmora {

PrecisePositions::PrecisePositions(const ChartRecord& reference, NodeKind node)
    : ephemeris_(node), sidereal_(reference.sidereal != 0) {}

BodyPosition PrecisePositions::Position(int pointId, double julianDayUt) const {
    // An out-of-range id or a non-finite instant gives longitude 0 and no retrograde mark.
    if (pointId < 1 || pointId > kBodyCount || !std::isfinite(julianDayUt)) return {};
    const BodyState state = ephemeris_.BodyAt(pointId, julianDayUt);
    double longitude = state.longitude;
    if (sidereal_) {
        // fmod keeps the sign of its input, so 5 - 24 gives -19, which becomes 341.
        longitude = std::fmod(longitude - ephemeris_.AyanamsaAt(julianDayUt), 360.0);
        if (longitude < 0.0) longitude += 360.0;
        // A tiny negative remainder rounds up to 360 itself.
        if (longitude >= 360.0) longitude = 0.0;
    }
    return {longitude, state.speed < 0.0};
}

}  // namespace velmora
