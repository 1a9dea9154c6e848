/*
 * Converts field texts to numbers under an all-or-nothing rule. Leading blanks are dropped, then
 * IsCompleteReal or the digit-run test checks that what remains is one number with nothing after
 * it. Only then is the value computed, and any failure gives 0.
 */
#include "engine/text/NumberRule.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits at `pos`.
size_t DigitRun(std::string_view text, size_t pos) {
    size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - pos;
}

std::string_view SkipLeadingBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// True when the whole text is [+-]digits[.digits][(e|E)[+-]digits].
bool IsCompleteReal(std::string_view text) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    size_t run = DigitRun(text, pos);
    // At least one digit must come first, so ".5" and "-" are refused. "5." and "1e" are refused
    // further on because no digits follow the point or the exponent mark.
    if (run == 0) return false;
    pos += run;
    if (pos < text.size() && text[pos] == '.') {
        run = DigitRun(text, pos + 1);
        if (run == 0) return false;
        pos += 1 + run;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        run = DigitRun(text, pos);
        if (run == 0) return false;
        pos += run;
    }
    return pos == text.size();
}

}  // namespace

double FieldReal(std::string_view text) {
    std::string_view number = SkipLeadingBlanks(text);
    // An empty or all-blank text fails here, which keeps front() below from reading an empty view.
    if (!IsCompleteReal(number)) return 0.0;
    // from_chars takes no leading '+'.
    if (number.front() == '+') number.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value too large for double makes from_chars report out of range, which also gives 0.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return 0.0;
    }
    return value;
}

int16_t FieldInteger(std::string_view text) {
    std::string_view number = SkipLeadingBlanks(text);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    if (number.empty() || DigitRun(number, 0) != number.size()) return 0;
    int32_t magnitude = 0;
    for (const char c : number) {
        magnitude = magnitude * 10 + (c - '0');
        // Stopping past 32768 keeps the sum from overflowing. 32768 itself is let through so that
        // "-32768" converts, while "32768" is refused at the next check.
        if (magnitude > 32768) return 0;
    }
    const int32_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int16_t>::max()) return 0;
    return static_cast<int16_t>(value);
}

}  // namespace velmora
