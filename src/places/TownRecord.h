#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class DbfTable;
class CountryTable;

// What the new-town dialog shows and the user enters, field by field of a city.dbf record.
struct TownEntry {
    std::string name;  // "Locality"
    bool countrySelected{false};
    std::string countryEntry;  // the selected entry of the country list: a countries record text
    std::string areaCode;      // "Area code", as typed
    double latitude{0.0};      // d.mm, the magnitude shown in the entry field
    bool north{true};          // "North" checked, else "South"
    double longitude{0.0};     // d.mm, magnitude
    bool east{true};           // "East" checked, else "West"
    std::string population;    // "Population", used when the table has six or more fields
};

// The dialog's fields for a record text: the name, area code and population without their
// padding, the coordinates as magnitudes with their directions (a latitude below 0 is south, a
// longitude above 0 west). No country is selected yet: see SelectCountryEntry.
TownEntry TownEntryFromRecord(const DbfTable& table, const std::string& text);

// The record text after OK: the name cut to one character less than its field, left-aligned;
// the area code and population without surrounding blanks, cut to their fields and
// right-aligned, as numbers are stored; the chosen countries entry cut to field 2, which leaves its
// code part (an unselected country leaves field 2 as it was); latitude and longitude signed (south
// and east negative) with 2 decimals, right-aligned in their fields. Nothing when a coordinate
// is not finite or too wide for its field, which would otherwise store a cut, wrong number.
std::optional<std::string> BuildTownRecord(const DbfTable& table, std::string text,
                                           const TownEntry& entry);

// The entries of the country list: every countries record text in file order.
std::vector<std::string> CountryEntries(CountryTable& countries);

// The first entry that begins with the text, ignoring case; -1 when none does.
int SelectCountryEntry(const std::vector<std::string>& entries, const std::string& text);

}  // namespace velmora
