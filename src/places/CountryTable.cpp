/*
 * Looks countries up by a three-character code key: keys are the last three characters of the
 * upper-cased code field, probes are cut to their last three, and CountryName trims the found
 * name.
 */
#include "places/CountryTable.h"

#include "engine/text/TextUtil.h"
#include "places/FieldNumber.h"

namespace velmora {

namespace {
constexpr int kCodeKeyLength = 3;
}

CountryTable::CountryTable(const std::string& dataDir, const std::string& fileName)
    : DbfTable(dataDir, fileName) {}

std::string CountryTable::RecordKey(const std::string& text) const {
    return RightStr(LeftStr(UpperText(text), FieldLength(kCountryCode)), kCodeKeyLength);
}

FindResult CountryTable::FindKey(const std::string& probe) {
    return DbfTable::FindKey(RightStr(probe, kCodeKeyLength));
}

std::string CountryName(CountryTable& table, int code) {
    if (code == 0) return {};
    // Code 49 becomes " 49", the form of a record key.
    const FindResult result = table.FindKey(table.RecordKey(RightAligned(code, kCodeKeyLength)));
    if (!result.found) return {};
    return TrimRight(table.GetField(result.position, kCountryName));
}

std::string CountryName(const std::string& dataDir, int code) {
    if (code == 0) return {};
    CountryTable table(dataDir);
    std::string name = CountryName(table, code);
    // Closed explicitly so a failing close throws, which the destructor would not do.
    table.Close();
    return name;
}

}  // namespace velmora
