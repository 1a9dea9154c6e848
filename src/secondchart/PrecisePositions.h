#pragma once

#include "engine/ChartRecord.h"
#include "engine/Ephemeris.h"
#include "engine/PreciseEphemeris.h"
#include "secondchart/PositionSource.h"

namespace velmora {

// Positions from the precise model, asked body by body at the exact instant (no rounding to
// the minute, no houses): the searches ask for one body at many instants, and a whole chart
// for each would cost ten times as much. Longitudes are in the zodiac of the reference chart;
// a point is retrograde when its speed at the instant is negative.
class PrecisePositions : public PositionSource {
public:
    PrecisePositions(const ChartRecord& reference, NodeKind node);
    BodyPosition Position(int pointId, double julianDayUt) const override;

private:
    PreciseEphemeris ephemeris_;
    bool sidereal_;
};

}  // namespace velmora
