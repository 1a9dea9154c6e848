#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The international dialling code (the chart record's countryCode) of an AAF country field:
// the vehicle registration letters most programs write there ("D", "CH", "USA"), or a number.
// Nothing for a country the table does not know, so the chart keeps code 0.
std::optional<int16_t> CountryCodeOfAaf(std::string_view country);

// The letters written for a dialling code, "*" when the table has none.
std::string AafCountryOfCode(int16_t countryCode);

}  // namespace velmora
