#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CityTable;

// The records of the localities table whose names begin with the text (CP1252, any case), in
// table order. An empty text gives every record.
std::vector<int32_t> LocalitiesStartingWith(CityTable& table, const std::string& text);

// The first record whose name is the text, ignoring case.
std::optional<int32_t> FindLocalityNamed(CityTable& table, const std::string& text);

// The records named exactly `text` (ignoring case) in the given country and area when those
// are given, the most populous first (table order among equal populations).
std::vector<int32_t> LocalitiesNamed(CityTable& table, const std::string& text,
                                     std::optional<int> country, std::optional<int> area);

// Up to `count` distinct names around the place where the text would sort, for the message
// about an unknown name: the names sharing the longest beginning with it come first.
std::vector<std::string> NearestLocalityNames(CityTable& table, const std::string& text, int count);

}  // namespace velmora
