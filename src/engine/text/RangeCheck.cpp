/*
 * Checks edit-field texts against integer and real ranges and builds the messages that state those
 * ranges. RangeCheckedValue accepts digits only, so a sign or a blank makes the text fail.
 * PassesRangeCheck adds the choice of whether an empty text passes.
 */
#include "engine/text/RangeCheck.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace velmora {

bool IsRangeFieldChar(char c) { return c >= '0' && c <= '9'; }

std::optional<long> RangeCheckedValue(std::string_view text, IntegerRange range) {
    if (text.empty()) return std::nullopt;
    for (const char c : text) {
        if (!IsRangeFieldChar(c)) return std::nullopt;
    }
    long value = 0;
    // Too many digits for a long is out of every range as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < range.minimum || value > range.maximum) return std::nullopt;
    return value;
}

bool PassesRangeCheck(std::string_view text, IntegerRange range, EmptyText empty) {
    // With kKept an empty text passes without any range check; RangeCheckedValue on its own always
    // refuses it.
    if (text.empty()) return empty == EmptyText::kKept;
    return RangeCheckedValue(text, range).has_value();
}

std::string RangeErrorText(IntegerRange range) {
    return "Value is not in the range " + std::to_string(range.minimum) + " to " +
           std::to_string(range.maximum) + ".";
}

namespace {

std::string Bound(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    // 1000.00 shows as 1000, 0.50 as 0.5.
    while (shown.back() == '0') shown.pop_back();
    // The point stops the loop, so zeros before it are kept: "0.00" stops at "0." and becomes "0",
    // and "100.00" becomes "100".
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

}  // namespace

bool IsInRealRange(double value, RealRange range) {
    // isfinite refuses NaN and infinities, whatever bounds the range has.
    return std::isfinite(value) && value >= range.minimum && value <= range.maximum;
}

std::string RealRangeErrorText(RealRange range) {
    return "Value is not in the range " + Bound(range.minimum) + " to " + Bound(range.maximum) +
           ".";
}

// Unit 1 allows 0..10, unit 2 allows 0..4, and every other value allows 0..40.
RealRange MarginRange(int marginUnit) {
    switch (marginUnit) {
        case 1:
            return {0.0, 10.0};
        case 2:
            return {0.0, 4.0};
        default:
            return {0.0, 40.0};
    }
}

}  // namespace velmora
