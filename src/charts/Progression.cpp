#include "charts/Progression.h"

#include <cmath>
#include <cstdint>

#include "charts/CivilMinutes.h"
#include "engine/TimeScales.h"

namespace velmora {

std::optional<DateTimeBlock> ProgressedMoment(const ChartRecord& natal, const DateTimeBlock& chosen,
                                              double chosenTimeShift) {
    // Minutes of universal time; the local counts are exact integers, the shifts add fractions.
    const double birthUt =
        static_cast<double>(MinutesOf(natal.birthTime)) + HourMinToDecimal(natal.timeShift) * 60.0;
    const double chosenShift = HourMinToDecimal(chosenTimeShift) * 60.0;
    const double chosenUt = static_cast<double>(MinutesOf(chosen)) + chosenShift;
    const double progressedLocal =
        birthUt + (chosenUt - birthUt) / kProgressionYearDays - chosenShift;
    // The limit keeps the conversion to a whole count of minutes defined; DateTimeOfMinutes
    // refuses whatever lies past the years of the record.
    constexpr double kMinuteLimit = 1e12;
    if (!std::isfinite(progressedLocal) || std::fabs(progressedLocal) > kMinuteLimit)
        return std::nullopt;
    return DateTimeOfMinutes(static_cast<int64_t>(std::nearbyint(progressedLocal)));
}

}  // namespace velmora
