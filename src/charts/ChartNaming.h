#pragma once

#include <cstdint>

#include "engine/ChartRecord.h"

namespace velmora {

// A chart window shows an unnamed chart under its birth date and time: the date text becomes
// the name and the time text the first name. Named charts are left as they are.
void NameUnnamedChart(ChartRecord& record, int16_t dateOrder);

}  // namespace velmora
