#pragma once

#include <cstdint>
#include <string_view>

// The number rule of texts read from tables and option fields. Leading blanks are skipped; the
// rest must be one complete number (an optional sign, digits, for a real also a decimal point
// with digits and an exponent) with nothing after it, otherwise the value is 0. So a
// right-aligned number ("  47.37") converts and a left-aligned one ("47.37 ") gives 0. The
// conversion never depends on the process locale.
namespace velmora {

// The real value of a text; 0 when it is not a complete number or not finite.
double FieldReal(std::string_view text);

// The integer value of a text; 0 when it is not a complete integer or lies outside the 16-bit
// range the table codes (country, area, zone) are held in.
int16_t FieldInteger(std::string_view text);

}  // namespace velmora
