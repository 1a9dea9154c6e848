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

// What a field does with an empty text on confirmation. The orb grid keeps it (an empty orb
// reads as 0); the second-chart fields refuse it, as they need a number.
enum class EmptyText { kRefused, kKept };

// Whether a field may keep its text: an integer within the range, or an empty text where the
// field keeps one. Every integer field of the dialogs confirms through this check.
bool PassesRangeCheck(std::string_view text, IntegerRange range, EmptyText empty);

// "Value is not in the range 2 to 99."
std::string RangeErrorText(IntegerRange range);
inline constexpr const char* kRangeErrorCaption = "Validator";

// The same check for a decimal field: the value must be a finite number from the minimum to
// the maximum, both included.
struct RealRange {
    double minimum{0.0};
    double maximum{0.0};
};
bool IsInRealRange(double value, RealRange range);
// "Value is not in the range 0.01 to 1000." (bounds without trailing zeros)
std::string RealRangeErrorText(RealRange range);

// The ranges of the decimal settings fields.
inline constexpr RealRange kZoomRange{0.0, 10.0};          // 0 stands for 1
inline constexpr RealRange kLatitudeRange{0.0, 90.0};      // d.mm, north or south chosen aside
inline constexpr RealRange kLongitudeRange{0.0, 180.0};    // d.mm, east or west chosen aside
inline constexpr RealRange kGraphStepRange{0.01, 1000.0};  // clock hours, line graph days
// Margins in the margin unit (0 tenths of an inch, 1 cm, 2 inches): at most about 4 inches,
// so that a page keeps room for text.
RealRange MarginRange(int marginUnit);

}  // namespace velmora
