#pragma once

#include <optional>

#include "engine/ChartRecord.h"
#include "engine/Ephemeris.h"
#include "engine/text/DateTimeBlock.h"

namespace velmora {

// The Sun's tropical longitude in degrees, [0, 360), at a local date and time with a time
// shift in h.mm form, computed the way the chart computation does it for a record holding
// them (the zodiac setting plays no part).
double TropicalSunAt(const DateTimeBlock& time, double timeShift);

// The solar return of the year birth year + age: the local date and time, to the nearest
// minute, at which the Sun's tropical longitude comes back to its value at the birth of the
// chart. The moment is given in the local time of `timeShift` (h.mm, hours added to local
// time for UT), the time shift of the chart it goes into. The search looks a few days either
// side of the birthday in that year (29 February goes to the 28th in a common year), so
// nothing is found, rather than a wrong moment, for damaged data or a year outside 1..32767.
// The Sun, at birth and in the search, is the one of the chosen ephemeris.
std::optional<DateTimeBlock> SolarReturnMoment(const ChartRecord& natal, int age, double timeShift,
                                               const EphemerisChoice& choice = {});

}  // namespace velmora
