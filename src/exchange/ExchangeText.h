#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTimeBlock.h"
#include "engine/text/FixedText.h"
#include "engine/text/ValueChecks.h"  // HasControlCharacter, for the readers

// Text helpers shared by the exchange readers.
namespace velmora {

// The bytes of a text file as the program's CP1252 text: UTF-8 (with or without a byte order
// mark) is converted, characters CP1252 lacks becoming '?'; anything that is not valid UTF-8
// is taken as CP1252 already.
std::string ExchangeFileToCp1252(std::string_view bytes);

// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Leading and trailing blanks, tabs and line ends removed.
std::string_view TrimBlanks(std::string_view text);

// Sets a text field to at most `limit` bytes (never more than the field holds) and tells
// whether the text had to be cut.
template <std::size_t N>
bool SetCutText(std::array<char, N>& field, std::string_view text, std::size_t limit = N - 1) {
    if (limit > N - 1) limit = N - 1;
    SetFieldText(field, text.substr(0, limit));
    return text.size() > limit;
}

// The most characters the chart dialog takes for a name, first name or remark.
constexpr std::size_t kDialogNameLength = 20;

}  // namespace velmora

namespace velmora {

// A whole text as an integer (an optional sign, then digits only); nothing otherwise.
std::optional<long long> WholeInteger(std::string_view text);
// A whole text as a finite decimal number; nothing otherwise.
std::optional<double> WholeDecimal(std::string_view text);

// Why a latitude and longitude (d.mm, positive north and west) cannot make a chart, or an
// empty text when they can: latitudes strictly inside the poles (the house formulas need it),
// longitudes within 180 degrees.
std::string CoordinatesFault(double latitude, double longitude);
// The shortest decimal text that reads back as the same number.
std::string NumberText(double value);

// Why a time shift (h.mm) cannot be used, or an empty text: it must lie within 24 hours.
std::string ShiftFault(double shift);

// Reads "YYYY-MM-DD" (the year may carry a sign) and "HH:MM" into the birth time's date and
// time; an empty text on success, else the reason.
std::string ReadDateAndTime(std::string_view date, std::string_view time, DateTimeBlock& out);

// Why a date and time cannot be a birth time, or an empty text.
std::string BirthTimeFault(int year, int month, int day, int hour, int minute);

}  // namespace velmora
