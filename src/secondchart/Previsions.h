#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "engine/Ephemeris.h"
#include "reports/ReportLines.h"
#include "secondchart/CrossAspects.h"

namespace velmora {

// One moment of the previsions: the moving chart computed then, and its aspects to the natal
// chart (moving chart first).
struct PrevisionStep {
    DateTimeBlock time;  // local date and time in the moving chart's time shift
    ChartRecord chart;
    CrossAspectList aspects;
    AspectTotals totals;
};

// A step in days.hours form (7.12 is seven days and twelve hours) as minutes; nothing for a
// negative, non-finite or absurdly long step, or hours above 23.
std::optional<int64_t> StepMinutes(double step);

// `steps` moments from the moving chart's date and time, `step` apart (days.hours), the
// first being the moment entered. Nothing when the step cannot be read or a moment leaves
// the calendar. Each moment's chart is computed with the chosen ephemeris.
std::optional<std::vector<PrevisionStep>> ComputePrevisions(const ChartRecord& natal,
                                                            const ChartRecord& moving, double step,
                                                            int steps,
                                                            const AspectSettings& settings,
                                                            const EphemerisChoice& choice = {});

}  // namespace velmora
