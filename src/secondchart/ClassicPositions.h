#pragma once

#include "engine/ChartRecord.h"
#include "secondchart/PositionSource.h"

namespace velmora {

// Positions from the chart computation: a chart is computed for the instant (to the nearest
// minute, as a chart record holds it) with the zodiac and place of the reference chart. The
// last instant's chart is kept, so asking for several points of one instant computes once.
class ClassicPositions : public PositionSource {
public:
    explicit ClassicPositions(const ChartRecord& reference);
    BodyPosition Position(int pointId, double julianDayUt) const override;

private:
    mutable ChartRecord chart_;
    mutable long long minute_{0};
    mutable bool computed_{false};
};

}  // namespace velmora
