#pragma once

#include <optional>
#include <string>
#include <string_view>

// The range check of the integer edit fields: only digits can be typed, and on confirmation
// the text must be an integer from the field's minimum to its maximum.
namespace velmora {

struct IntegerRange {
    long minimum{0};
    long maximum{0};
};

// The characters an integer field lets the user type (its ranges never go below zero).
bool IsRangeFieldChar(char c);

// The value of the text when it is digits only (at least one) and lies in the range;
// nothing otherwise, an empty text included.
std::optional<long> RangeCheckedValue(std::string_view text, IntegerRange range);

// "Value is not in the range 2 to 99."
std::string RangeErrorText(IntegerRange range);
inline constexpr const char* kRangeErrorCaption = "Validator";

}  // namespace velmora
