#include "engine/text/RangeCheck.h"

#include <charconv>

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

std::string RangeErrorText(IntegerRange range) {
    return "Value is not in the range " + std::to_string(range.minimum) + " to " +
           std::to_string(range.maximum) + ".";
}

}  // namespace velmora
