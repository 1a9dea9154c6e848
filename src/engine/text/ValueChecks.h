#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The checks that values read from files (the options' default place, a locality of the
// tables, a time shift) pass like the values a user types, so a damaged file never puts a
// value into a chart that typing it would not.

// Why a place cannot be used ("latitude nan outside -90..90"), or nothing when it can. The
// latitude lies strictly inside the poles, where the house formulas hold; the longitude within
// -180..180 degrees.
std::optional<std::string> PlaceProblem(double latitude, double longitude);

// Why a time shift (hours) cannot be used, or nothing when it lies within -24..24.
std::optional<std::string> TimeShiftProblem(double shift);

// True when the text holds a control character (below 32, or 127): such a byte in a name
// would split the lines of a chart list.
bool HasControlCharacter(std::string_view text);

}  // namespace velmora
