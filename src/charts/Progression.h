#pragma once

#include <optional>

#include "engine/ChartRecord.h"
#include "engine/text/DateTimeBlock.h"

namespace velmora {

// Days of the tropical year: one day after birth stands for one such year of life.
constexpr double kProgressionYearDays = 365.2422;

// The secondary progression of the chart to a chosen moment: birth moment + (chosen moment -
// birth moment in days) / 365.2422 days, both moments taken in universal time from their own
// time shifts. The progressed moment is given to the nearest minute in the local time of
// `chosenTimeShift` (h.mm), the time shift of the chart it goes into; nothing for damaged
// data or a year outside 1..32767.
std::optional<DateTimeBlock> ProgressedMoment(const ChartRecord& natal, const DateTimeBlock& chosen,
                                              double chosenTimeShift);

}  // namespace velmora
