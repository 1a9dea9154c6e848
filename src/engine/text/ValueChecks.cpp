/*
 * Checks place, time-shift and name values read from files, returning a reason that quotes the
 * value, or nothing when the value passes.
 */
#include "engine/text/ValueChecks.h"

#include <cmath>
#include <sstream>

namespace velmora {
namespace {

// Streams with default precision, six significant digits, so 90.0000001 is quoted as 90 in the
// message.
std::string Shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

std::optional<std::string> PlaceProblem(double latitude, double longitude) {
    // Written so that NaN fails every comparison and is refused.
    if (!(std::fabs(latitude) < 90.0)) return "latitude " + Shown(latitude) + " outside -90..90";
    if (!(std::fabs(longitude) <= 180.0)) {
        return "longitude " + Shown(longitude) + " outside -180..180";
    }
    return std::nullopt;
}

std::optional<std::string> TimeShiftProblem(double shift) {
    if (!(std::fabs(shift) <= 24.0)) return "time shift " + Shown(shift) + " outside -24..24";
    return std::nullopt;
}

bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab and newline count as control characters; bytes 128 and above pass.
        if (byte < 32 || byte == 127) return true;
    }
    return false;
}

}  // namespace velmora
