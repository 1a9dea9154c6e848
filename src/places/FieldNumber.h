#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers stored as text in dBASE fields. Leading blanks are skipped; the rest must be one
// complete number (an optional sign, digits, for a real also a decimal point with digits and an
// exponent) with nothing after it, otherwise the value is 0. So a right-aligned number
// ("  47.37") converts and a left-aligned one ("47.37 ") gives 0. The conversion never depends
// on the process locale.
namespace velmora {

// The real value of a field text; 0 when it is not a complete number or not finite.
double FieldReal(std::string_view text);

// The integer value of a field text; 0 when it is not a complete integer or lies outside the
// 16-bit range the table codes (country, area, zone) are held in.
int16_t FieldInteger(std::string_view text);

// The decimal text of an integer right-aligned by blanks in `width` characters (wider when it
// needs more): 9 in three characters is two blanks and 9.
std::string RightAligned(long long value, int width);

// The value written with `decimals` decimals, right-aligned by blanks in `width` characters
// (wider when it needs more); a negative zero is written as zero.
std::string FormatFixed(double value, int width, int decimals);

}  // namespace velmora
