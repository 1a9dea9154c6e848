/*
 * Reads localities from the city table, lets a browser choose one when a typed name is not unique,
 * and copies the choice into a chart record. FirstLocalityMatch gives the unique or starting
 * record, and ReadLocality turns one record text into a Locality. CopyLocality writes that
 * Locality into the record's fixed NUL-padded locality array, which LocalityName reads back.
 */
#include "places/Locality.h"

#include <algorithm>

#include "engine/text/TextUtil.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"
#include "places/FieldNumber.h"
#include "places/LocalitySearch.h"

namespace velmora {

int32_t LocalityStartPosition(CityTable& table, const std::string& text) {
    // Found or not, the position is the first matching record or where the text would be.
    return FirstLocalityMatch(table, text).position;
}

Locality ReadLocality(CityTable& table, int32_t index) {
    // One read of the record instead of one per field.
    const std::string record = table.ReadRecord(index);
    Locality locality;
    locality.name = TrimRight(table.FieldOfText(record, kCityName));
    locality.countryCode = FieldInteger(table.FieldOfText(record, kCityCountry));
    locality.areaCode = FieldInteger(table.FieldOfText(record, kCityArea));
    locality.latitude = FieldReal(table.FieldOfText(record, kCityLatitude));
    locality.longitude = FieldReal(table.FieldOfText(record, kCityLongitude));
    return locality;
}

void CopyLocality(const Locality& locality, ChartRecord& record) {
    record.locality.fill('\0');
    // Copying stops one byte short of the array, so the name always keeps a terminating NUL for
    // LocalityName.
    const size_t length = std::min(locality.name.size(), record.locality.size() - 1);
    std::copy_n(locality.name.begin(), length, record.locality.begin());
    record.countryCode = locality.countryCode;
    record.areaCode = locality.areaCode;
    record.latitude = locality.latitude;
    record.longitude = locality.longitude;
}

std::optional<Locality> ChooseLocality(const std::string& dataDir, const std::string& text,
                                       LocalityBrowser& browser) {
    CityTable table(dataDir);
    const LocalityMatch match = FirstLocalityMatch(table, text);
    std::optional<Locality> chosen;
    // A name that only one locality has needs no browsing ("Paris" is Paris, France).
    if (match.unique) {
        chosen = ReadLocality(table, match.position);
        // The table is closed explicitly on each path, so a close failure throws FileError at
        // place 128 instead of passing quietly in the destructor.
        table.Close();
        return chosen;
    }
    int32_t index = match.position;
    // Browse can return true with index at -1 or at any value it set, so the range is checked
    // before the read.
    if (browser.Browse(table, index) && index >= 0 && index < table.RecordCount()) {
        chosen = ReadLocality(table, index);
    }
    table.Close();
    return chosen;
}

bool ChooseLocality(const std::string& dataDir, const std::string& text, ChartRecord& record,
                    LocalityBrowser& browser) {
    const std::optional<Locality> chosen = ChooseLocality(dataDir, text, browser);
    if (!chosen) return false;
    CopyLocality(*chosen, record);
    return true;
}

std::string LocalityLineText(CityTable& table, CountryTable& countries, int32_t index) {
    const std::string record = table.ReadRecord(index);
    // The country field text is put through the country table's RecordKey before the binary
    // search, so it matches the form the keys are sorted by.
    const FindResult country =
        countries.FindKey(countries.RecordKey(table.FieldOfText(record, kCityCountry)));
    const std::string countryName =
        country.found ? countries.GetField(country.position, kCountryName) : std::string(17, ' ');
    return table.FieldOfText(record, kCityName) + ' ' + table.FieldOfText(record, kCityArea) + ' ' +
           countryName + ' ' + table.FieldOfText(record, kCityPopulation);
}

std::string LocalityName(const ChartRecord& record) {
    const auto end = std::find(record.locality.begin(), record.locality.end(), '\0');
    return std::string(record.locality.begin(), end);
}

LocalityFieldStep LocalityValidatorStep(const std::string& text, const std::string& locality) {
    // Texts of one or two characters do nothing. Exact equality with the current locality avoids
    // opening the browser again for a name already chosen.
    if (text.size() <= 2) return LocalityFieldStep::kNothing;
    return text == locality ? LocalityFieldStep::kShowLocality : LocalityFieldStep::kChooseThenShow;
}

}  // namespace velmora
