#pragma once

#include "exchange/ChartJson.h"
#include "places/TimeShiftFinding.h"

namespace velmora {

// {"timeShift", "certain", "zone" (IANA name or null), "summerTime" (true, false or null),
// "reason" (null when certain, else "skipped-hour", "repeated-hour", "estimated" or
// "main-zone"), "shifts" (the shifts before and after a change of clocks, else empty)}.
Json TimeShiftJson(const TimeShiftFinding& finding);

}  // namespace velmora
