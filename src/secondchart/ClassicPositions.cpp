#include "secondchart/ClassicPositions.h"

#include <cmath>
#include <optional>

#include "charts/CivilMinutes.h"
#include "engine/ChartEngine.h"

namespace velmora {

ClassicPositions::ClassicPositions(const ChartRecord& reference) : chart_(reference) {
    // The instant is given in universal time, so the record carries no time shift.
    chart_.timeShift = 0.0;
}

BodyPosition ClassicPositions::Position(int pointId, double julianDayUt) const {
    if (pointId < 1 || pointId > kBodyCount || !std::isfinite(julianDayUt)) return {};
    const double minutes = std::nearbyint((julianDayUt - kJulianDayOfMinuteZero) * 1440.0);
    // Far outside the calendar the record cannot hold the instant.
    if (!(std::fabs(minutes) < 1e13)) return {};
    const auto minute = static_cast<long long>(minutes);
    if (!computed_ || minute != minute_) {
        const std::optional<DateTimeBlock> time = DateTimeOfMinutes(minute);
        if (!time) return {};
        chart_.birthTime = *time;
        ComputeChart(chart_);
        minute_ = minute;
        computed_ = true;
    }
    return {chart_.calc.point[pointId], chart_.calc.retrograde[pointId] != 0};
}

}  // namespace velmora
