#pragma once

#include <cstdint>
#include <string>

// The number formats of the text reports. Fields are right-aligned by leading blanks and
// never cut when the number needs more characters than the width.
namespace velmora {

// Decimal digits with a leading minus sign when negative; width 0 means no padding.
std::string FormatInteger(long long value, int width);

// Fixed-point notation rounded to `decimals` places (no decimal point for 0), minus sign when
// negative. Non-finite values are written as "nan", "inf" or "-inf" so a damaged record still
// gives a line.
std::string FormatReal(double value, int width, int decimals);

// A real rounded to the nearest integer, halves to the even neighbour, as a 16-bit integer.
// Non-finite values give 0; values beyond the 16-bit range are held at its ends.
int16_t RoundToInt16(double value);

}  // namespace velmora
