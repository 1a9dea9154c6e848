#pragma once

#include <cstdint>
#include <string>

#include "places/DbfTable.h"

namespace velmora {

inline constexpr const char* kCityFileName = "city.dbf";

// Field numbers of city.dbf.
constexpr int kCityName = 1;        // locality name, upper case
constexpr int kCityCountry = 2;     // country code (international telephone code)
constexpr int kCityArea = 3;        // area code, 0 or blank where the time shift ignores it
constexpr int kCityLatitude = 4;    // d.mm, two decimals, positive north
constexpr int kCityLongitude = 5;   // d.mm, two decimals, positive west
constexpr int kCityPopulation = 6;  // only in tables with six or more fields

// The localities table, sorted by its upper-cased record text (which begins with the name).
// New and modified localities are entered through the new-town dialog.
class CityTable : public DbfTable {
public:
    explicit CityTable(const std::string& dataDir, const std::string& fileName = kCityFileName);

    // A blank record goes through the dialog and is added at its sorted place unless a
    // locality with the same text exists; the index of the new (or existing) record, -1 when
    // cancelled.
    int32_t NewRecord(RecordDialogs& dialogs, int32_t suggestedIndex) override;
    // Record `index` goes through the dialog and is written back with ReplaceRecord.
    int32_t ModifyRecord(RecordDialogs& dialogs, int32_t index) override;

    // Writes `text` as record `index`. When its key no longer sorts between its neighbours'
    // keys, the record moves to its sorted place so that searches keep finding every
    // locality. Returns the record's index afterwards (-1 when there is no record `index`).
    int32_t ReplaceRecord(int32_t index, const std::string& text);
};

}  // namespace velmora
