#pragma once

#include <cstdint>

#include "graphics/ChartGraph.h"

namespace velmora {

// The clock: the wheel of a moment that moves on by a fixed step after every build, with
// the date and time written above the wheel.
class ClockGraph : public ChartGraph {
public:
    // Builds the first frame at once; the record's own zodiac and house system are used.
    ClockGraph(const ChartRecord& record, int32_t stepMinutes, const Options& options);

    // Computes the chart of the moment held in the record, rebuilds the list from it, then
    // advances the moment by the step.
    void Build(const Options& options) override;

    int32_t StepMinutes() const { return stepMinutes_; }

    // The clock's step field is read as hours.minutes (1.30 is ninety minutes); the product
    // is truncated, so 0.29 gives 28 minutes.
    static int32_t StepMinutesFromHours(double step);

private:
    int32_t stepMinutes_{0};
};

// Adds minutes to a date and time and carries them into hours, days, months and years.
// Large steps are added in parts so that no 16-bit field overflows on the way.
void AdvanceMinutes(DateTimeBlock& time, int64_t minutes);

}  // namespace velmora
