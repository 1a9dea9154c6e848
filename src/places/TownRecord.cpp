#include "places/TownRecord.h"

#include <cmath>

#include "engine/text/TextUtil.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"
#include "places/FieldNumber.h"

namespace velmora {
namespace {

// A typed name keeps one character of its field free.
std::string Typed(const DbfTable& table, int n, const std::string& text) {
    return LeftStr(text, table.FieldLength(n) - 1);
}

// The text without the blanks around it.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : TrimRight(text.substr(first));
}

// Area code and population are numbers of the table: stored right-aligned over the whole
// field, which is how the number rule reads them back and how the shipped table holds them.
// Cutting them to one character less than the field, or storing them left-aligned, would
// change a town's area code (to 0) and population at every modification.
std::string RightAligned(const DbfTable& table, int n, const std::string& text) {
    const int width = table.FieldLength(n);
    const std::string value = LeftStr(Trimmed(text), width);
    return std::string(static_cast<size_t>(width) - value.size(), ' ') + value;
}

std::optional<std::string> Coordinate(const DbfTable& table, int n, double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const int width = table.FieldLength(n);
    std::string written = FormatFixed(value, width, 2);
    if (static_cast<int>(written.size()) > width) return std::nullopt;
    return written;
}

}  // namespace

TownEntry TownEntryFromRecord(const DbfTable& table, const std::string& text) {
    TownEntry entry;
    // Shown without their padding, so what is read back is the value and not its blanks.
    entry.name = TrimRight(table.FieldOfText(text, kCityName));
    entry.areaCode = Trimmed(table.FieldOfText(text, kCityArea));
    const double latitude = FieldReal(table.FieldOfText(text, kCityLatitude));
    entry.north = !(latitude < 0.0);
    entry.latitude = std::fabs(latitude);
    const double longitude = FieldReal(table.FieldOfText(text, kCityLongitude));
    entry.east = !(longitude > 0.0);
    entry.longitude = std::fabs(longitude);
    if (table.FieldCount() > 5) {
        entry.population = Trimmed(table.FieldOfText(text, kCityPopulation));
    }
    return entry;
}

std::optional<std::string> BuildTownRecord(const DbfTable& table, std::string text,
                                           const TownEntry& entry) {
    const std::optional<std::string> latitude =
        Coordinate(table, kCityLatitude, entry.north ? entry.latitude : -entry.latitude);
    const std::optional<std::string> longitude =
        Coordinate(table, kCityLongitude, entry.east ? -entry.longitude : entry.longitude);
    if (!latitude || !longitude) return std::nullopt;

    text = table.FitRecord(text);
    table.SetFieldOfText(text, kCityName, Typed(table, kCityName, entry.name));
    if (entry.countrySelected) table.SetFieldOfText(text, kCityCountry, entry.countryEntry);
    table.SetFieldOfText(text, kCityArea, RightAligned(table, kCityArea, entry.areaCode));
    table.SetFieldOfText(text, kCityLatitude, *latitude);
    table.SetFieldOfText(text, kCityLongitude, *longitude);
    if (table.FieldCount() >= kCityPopulation) {
        table.SetFieldOfText(text, kCityPopulation,
                             RightAligned(table, kCityPopulation, entry.population));
    }
    return text;
}

std::vector<std::string> CountryEntries(CountryTable& countries) {
    std::vector<std::string> entries;
    entries.reserve(static_cast<size_t>(countries.RecordCount()));
    for (int32_t i = 0; i < countries.RecordCount(); ++i) {
        entries.push_back(countries.ReadRecord(i));
    }
    return entries;
}

int SelectCountryEntry(const std::vector<std::string>& entries, const std::string& text) {
    const std::string prefix = UpperText(text);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (UpperText(LeftStr(entries[i], static_cast<int>(prefix.size()))) == prefix) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace velmora
