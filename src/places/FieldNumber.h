#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/NumberRule.h"

// Numbers written as text into dBASE fields; FieldReal and FieldInteger read them back.
namespace velmora {

// The decimal text of an integer right-aligned by blanks in `width` characters (wider when it
// needs more): 9 in three characters is two blanks and 9.
std::string RightAligned(long long value, int width);

// The value written with `decimals` decimals, right-aligned by blanks in `width` characters
// (wider when it needs more); a negative zero is written as zero.
std::string FormatFixed(double value, int width, int decimals);

}  // namespace velmora
