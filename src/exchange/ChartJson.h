#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Aspects.h"
#include "engine/ChartRecord.h"
#include "engine/Ephemeris.h"

namespace velmora {

using Json = nlohmann::ordered_json;

// "placidus" .. "equal" for 0..3 (other stored values are computed as Placidus).
std::string HouseSystemKey(int houseSystem);
// "tropical" or "sidereal".
std::string ZodiacKey(int sidereal);
// The house system (0..3) and zodiac (0 tropical, 1 sidereal) of those keys; nothing for
// another text.
std::optional<uint8_t> RecordHouseSystemOfKey(std::string_view key);
std::optional<uint8_t> ZodiacOfKey(std::string_view key);

// A 4-byte single as the shortest decimal that reads back as the same single, so 2.3f is
// written 2.3 and not 2.299999952316284.
double SingleForJson(float value);

// The birth data of a record: texts in UTF-8, sex "m"/"f", date "YYYY-MM-DD", time "HH:MM",
// timeShift (h.mm), locality with its codes and coordinates (d.mm), zodiac and house system.
Json BirthDataJson(const ChartRecord& record);

// Birth data and computed part: julianDay, weekday (1 Sunday .. 7 Saturday), siderealTime
// (radians), ayanamsa, timeShift, timeShiftCertain when the shift was derived automatically,
// and the 24 points with id, name, longitude (degrees), sign (1..12), signName, degrees
// (d.mm within the sign) and retrograde. With the ephemeris that computed the chart, also
// "ephemeris" ("classic"/"precise"), "node" ("mean"/"true") and, for PointId 1..12, "speed"
// (degrees per day, tropical; the one-day motion for classic).
Json ChartJson(const ChartRecord& record, std::optional<bool> shiftCertain = std::nullopt,
               const std::optional<EphemerisChoice>& ephemeris = std::nullopt);

// {"first", "second", "kind", "distance", "strength"} per aspect, in list order.
Json AspectsJson(const AspectList& aspects);

}  // namespace velmora
