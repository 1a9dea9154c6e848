/*
 * Steps a moving chart forward at fixed intervals from its own birth time. At each step the chart
 * is recomputed with the chosen ephemeris and compared with the natal chart through cross aspects
 * and their totals. StepMinutes turns the step, given as days with hours in the decimals, into
 * minutes. Any invalid input or unrepresentable time yields no result at all.
 */
#include "secondchart/Previsions.h"

#include <cmath>

#include "charts/CivilMinutes.h"
#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"

namespace velmora {

namespace {
constexpr double kLongestStepDays = 36600.0;  // a hundred years
constexpr int kMostSteps = 999;
}  // namespace

std::optional<int64_t> StepMinutes(double step) {
    // A step that is NaN, negative or longer than a hundred years is refused.
    if (!std::isfinite(step) || step < 0.0 || step > kLongestStepDays) return std::nullopt;
    const double days = std::floor(step);
    // The decimals are hours; 7.5 is read as 7.50, fifty hours would not be an hour count.
    const double hours = std::nearbyint((step - days) * 100.0);
    if (hours > 23.0) return std::nullopt;
    // Example: 2.12 is 2 days and 12 hours, which gives 2*1440 + 12*60 = 3600 minutes.
    return static_cast<int64_t>(days) * 1440 + static_cast<int64_t>(hours) * 60;
}

std::optional<std::vector<PrevisionStep>> ComputePrevisions(const ChartRecord& natal,
                                                            const ChartRecord& moving, double step,
                                                            int steps,
                                                            const AspectSettings& settings,
                                                            const EphemerisChoice& choice) {
    const std::optional<int64_t> minutes = StepMinutes(step);
    // Zero steps is valid and gives an empty list, not nothing.
    if (!minutes || steps < 0 || steps > kMostSteps) return std::nullopt;
    DateTimeBlock start = moving.birthTime;
    start.weekday = 0;
    const int64_t first = MinutesOf(start);
    std::vector<PrevisionStep> result;
    result.reserve(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k) {
        // The product is 64-bit; a time that cannot be represented drops the whole result, not
        // just this step.
        const std::optional<DateTimeBlock> time = DateTimeOfMinutes(first + k * *minutes);
        if (!time) return std::nullopt;
        PrevisionStep item;
        item.chart = moving;
        item.chart.birthTime = *time;
        ComputeChart(item.chart, choice);
        item.time = item.chart.birthTime;
        // The moving chart is passed as the first chart and the natal chart as the second, so
        // first holds the moving point and second the natal one.
        item.aspects = FindCrossAspects(item.chart, natal, settings);
        item.totals = TotalsOf(item.aspects);
        result.push_back(std::move(item));
    }
    return result;
}

}  // namespace velmora
