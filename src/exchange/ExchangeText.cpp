/*
 * Converts the bytes of exchange files into the program's CP1252 text, and parses and checks the
 * birth-data fields that the readers share. ExchangeFileToCp1252 drops a UTF-8 byte order mark and
 * converts only when IsValidUtf8 accepts the rest; otherwise the bytes pass through unchanged.
 * WholeInteger and WholeDecimal accept a text only when every character is consumed, and
 * ReadDateAndTime builds on them before deferring to BirthTimeFault. Each fault function returns
 * an empty string for a usable value and a readable reason otherwise, so callers test for
 * emptiness.
 */
#include "exchange/ExchangeText.h"

#include <charconv>
#include <cmath>

#include "engine/text/Cp1252.h"
#include "engine/text/EntryFields.h"

namespace velmora {

// Walks one sequence at a time. The lead byte fixes the length (C2–DF two bytes, E0–EF three,
// F0–F4 four) and supplies its payload bits. C0, C1, F5–FF and a stray continuation byte (80–BF)
// as a lead all fail at once.
bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here rather than reading past the end.
        if (i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte must be 10xxxxxx and adds six bits. For example, E2 82 AC
            // gives 0x2, then 0x82, then 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
        const char32_t smallest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
        // C0 and C1 are already refused, so the 0x80 floor never fails for two bytes. For three
        // and four bytes it catches overlong forms; an F4 lead followed by 90 or more exceeds
        // 0x10FFFF.
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The mark is removed before validation, so a UTF-8 file with a mark is still converted. A file
// that fails validation is returned as CP1252 with any mark already stripped.
std::string ExchangeFileToCp1252(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    if (IsValidUtf8(bytes)) return Utf8ToCp1252(bytes);
    return std::string(bytes);
}

// An empty or all-blank text yields an empty view. The result points into the input, so it is only
// valid while that storage lives.
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace velmora

namespace velmora {

// A leading '+' is skipped because from_chars accepts only '-'. Empty text, a value that overflows
// long long, or anything after the digits (blanks included) gives nothing. For example, "+07"
// gives 7, while "7 " and "+" give nothing.
std::optional<long long> WholeInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Follows the same rules for decimals, and exponents such as "1e3" are read. "inf" and "nan" parse
// but are refused by the isfinite test.
std::optional<double> WholeDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The negated comparisons also refuse NaN, because every comparison with NaN is false. A latitude
// of exactly ±90 is refused, while a longitude of ±180 passes.
std::string CoordinatesFault(double latitude, double longitude) {
    if (!(std::fabs(latitude) < 90.0)) return "impossible latitude " + NumberText(latitude);
    if (!(std::fabs(longitude) <= 180.0)) return "impossible longitude " + NumberText(longitude);
    return {};
}

// Written as a negated test so that NaN is refused; ±24 itself is accepted.
std::string ShiftFault(double shift) {
    if (!(std::fabs(shift) <= 24.0)) return "impossible time shift " + NumberText(shift);
    return {};
}

// The date is checked first, so a date and time that are both wrong report only the date.
std::string BirthTimeFault(int year, int month, int day, int hour, int minute) {
    if (!IsValidDate(year, month, day)) return kDateIncorrectCaption;
    if (!IsValidTime(TypedTime{hour, minute})) return kTimeIncorrectCaption;
    return {};
}

// The date is split at its last two hyphens, so a sign stays with the year. For "-0044-03-15",
// second is 8 and first is 5, giving year "-0044" = -44, month "03" and day "15".
std::string ReadDateAndTime(std::string_view date, std::string_view time, DateTimeBlock& out) {
    const auto quoted = [](std::string_view text) { return "'" + std::string(text) + "'"; };
    const size_t second = date.rfind('-');
    const size_t first = second == std::string_view::npos || second == 0
                             ? std::string_view::npos
                             : date.rfind('-', second - 1);
    const size_t colon = time.find(':');
    // A date with fewer than two hyphens, or with its first hyphen at the start (as in "-03-15"),
    // has no year.
    if (first == std::string_view::npos || first == 0) return "bad date " + quoted(date);
    if (colon == std::string_view::npos) return "bad time " + quoted(time);
    const auto year = WholeInteger(date.substr(0, first));
    const auto month = WholeInteger(date.substr(first + 1, second - first - 1));
    const auto day = WholeInteger(date.substr(second + 1));
    const auto hour = WholeInteger(time.substr(0, colon));
    const auto minute = WholeInteger(time.substr(colon + 1));
    // The year must fit the int16_t field it is stored in; the other fields get their ranges from
    // BirthTimeFault.
    if (!year || !month || !day || *year < -32768 || *year > 32767) {
        return "bad date " + quoted(date);
    }
    // Hour and minute above 99 are refused here; the remaining time checks fall to BirthTimeFault.
    if (!hour || !minute || *hour > 99 || *minute > 99) return "bad time " + quoted(time);
    const std::string fault =
        BirthTimeFault(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day),
                       static_cast<int>(*hour), static_cast<int>(*minute));
    // The reason quotes both texts together, for example "<caption>: '2023-02-30 12:00'".
    if (!fault.empty()) return fault + ": " + quoted(std::string(date) + " " + std::string(time));
    // The block is written only after every check has passed, so a failed read leaves out
    // untouched.
    out.year = static_cast<int16_t>(*year);
    out.month = static_cast<int16_t>(*month);
    out.day = static_cast<int16_t>(*day);
    out.hour = static_cast<int16_t>(*hour);
    out.minute = static_cast<int16_t>(*minute);
    return {};
}

// to_chars with no format gives the shortest text that reads back exactly. "?" appears only if the
// 64-byte buffer could not hold it.
std::string NumberText(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

}  // namespace velmora
