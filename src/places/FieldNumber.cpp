/*
 * Writes integers and fixed-decimal numbers as field text right-aligned with blanks; both
 * functions only pad, so a text longer than the width comes back whole.
 */
#include "places/FieldNumber.h"

#include <charconv>
#include <string>

namespace velmora {

std::string RightAligned(long long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        // The blanks go on the left, so -5 in width 4 becomes two blanks then -5. A width at or
        // below the text's length, including zero or a negative width, adds nothing.
        digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
    }
    return digits;
}

std::string FormatFixed(double value, int width, int decimals) {
    if (value == 0.0) value = 0.0;  // no "-0.00"
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // When to_chars reports an error, the number is written as 0 before padding.
    std::string digits = error == std::errc() ? std::string(buffer, end) : std::string("0");
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
    }
    return digits;
}

}  // namespace velmora
