/*
 * Maps the country field of AAF to and from a numeric country code, using a table of letter codes
 * and dialling codes. Reading trims the text and accepts a number from 1 to 9999 as the code
 * itself. Any other text is matched case-insensitively against the table's letters. Writing looks
 * the code up in the same table and gives "*" when no entry has it, so several letter forms read
 * to one code but write back as a single form.
 */
#include "exchange/AafCountries.h"

#include <cctype>
#include <string>

#include "exchange/ExchangeText.h"

namespace velmora {

namespace {

struct CountryLetters {
    const char* letters;
    int16_t code;
};

// International vehicle registration letters and the dialling codes of those countries. Where
// several letters share a code, the first is the one written.
constexpr CountryLetters kCountries[] = {
    {"A", 43},    {"AL", 355},  {"AND", 376}, {"AUS", 61}, {"B", 32},    {"BG", 359}, {"BR", 55},
    {"BY", 375},  {"C", 53},    {"USA", 1},   {"CDN", 1},  {"CH", 41},   {"CL", 56},  {"CN", 86},
    {"CO", 57},   {"CY", 357},  {"CZ", 420},  {"CS", 420}, {"D", 49},    {"DK", 45},  {"DZ", 213},
    {"E", 34},    {"EST", 372}, {"ET", 20},   {"F", 33},   {"FIN", 358}, {"SF", 358}, {"FL", 423},
    {"GB", 44},   {"UK", 44},   {"GR", 30},   {"H", 36},   {"HR", 385},  {"I", 39},   {"IL", 972},
    {"IND", 91},  {"IR", 98},   {"IRL", 353}, {"IS", 354}, {"J", 81},    {"L", 352},  {"LT", 370},
    {"LV", 371},  {"M", 356},   {"MA", 212},  {"MC", 377}, {"MEX", 52},  {"N", 47},   {"NL", 31},
    {"NZ", 64},   {"P", 351},   {"PE", 51},   {"PL", 48},  {"RA", 54},   {"RC", 886}, {"RCH", 56},
    {"RO", 40},   {"ROK", 82},  {"RUS", 7},   {"SU", 7},   {"S", 46},    {"SK", 421}, {"SLO", 386},
    {"SRB", 381}, {"TN", 216},  {"TR", 90},   {"UA", 380}, {"V", 39},    {"YU", 381}, {"YV", 58},
    {"ZA", 27},
};

}  // namespace

std::optional<int16_t> CountryCodeOfAaf(std::string_view country) {
    country = TrimBlanks(country);
    // "0" or a negative number is not taken as a code; it falls through to the letter lookup,
    // which finds nothing.
    if (const auto number = WholeInteger(country); number && *number > 0 && *number < 10000) {
        return static_cast<int16_t>(*number);
    }
    std::string upper(country);
    // Upper-casing lets "d" and "D" both give 49.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const CountryLetters& entry : kCountries) {
        if (upper == entry.letters) return entry.code;
    }
    return std::nullopt;
}

std::string AafCountryOfCode(int16_t countryCode) {
    for (const CountryLetters& entry : kCountries) {
        // Code 1 writes "USA" because it comes before "CDN", and 44 writes "GB".
        if (entry.code == countryCode) return entry.letters;
    }
    // "*" is the AAF mark for an unknown value.
    return "*";
}

}  // namespace velmora
