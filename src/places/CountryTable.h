#pragma once

#include <string>

#include "places/DbfTable.h"

namespace velmora {

inline constexpr const char* kCountryFileName = "countrye.dbf";

// Field numbers of countrye.dbf.
constexpr int kCountryCode = 1;  // decimal digits right-aligned, at least three characters wide
constexpr int kCountryName = 2;

// The countries table, sorted by a three-character code key: the last three characters of the
// record's first field, so codes of more than three digits compare by their last three.
class CountryTable : public DbfTable {
public:
    explicit CountryTable(const std::string& dataDir,
                          const std::string& fileName = kCountryFileName);

    // The last three characters of the upper-cased text's first FieldLength(1) characters.
    std::string RecordKey(const std::string& text) const override;
    // Searches with the probe's last three characters (a shorter probe whole).
    FindResult FindKey(const std::string& probe) override;
};

// The trimmed name of the country with this code, read from a countries table; empty when the
// code is 0 or not in the table.
std::string CountryName(CountryTable& table, int code);

// The same from dataDir + "countrye.dbf", opened and closed for this lookup.
std::string CountryName(const std::string& dataDir, int code);

}  // namespace velmora
