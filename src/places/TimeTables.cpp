/*
 * Opens the time rule table as itself, the zone table alongside it, and the zone-name table only
 * when its file exists and opens without a FileError. ZoneName then looks a country and area up by
 * key in the names table.
 */
#include "places/TimeTables.h"

#include <filesystem>

#include "engine/text/FileError.h"
#include "engine/text/TextUtil.h"
#include "places/FieldNumber.h"

namespace velmora {

TimeTables::TimeTables(const std::string& dataDir, const std::string& rulesFileName,
                       const std::string& zonesFileName)
    : DbfTable(dataDir, rulesFileName), zones_(std::make_unique<DbfTable>(dataDir, zonesFileName)) {
    // The error_code overload keeps a failing filesystem query from throwing; it then counts as no
    // file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(TablePath(dataDir, kZoneNamesFileName), error)) return;
    try {
        names_ = std::make_unique<DbfTable>(dataDir, kZoneNamesFileName);
    } catch (const FileError&) {
        names_.reset();
    }
}

std::string TimeTables::ZoneName(int country, int area) {
    // A names table with fewer than three fields cannot hold the zone name, so it is treated as
    // absent.
    if (!names_ || names_->FieldCount() < kNameZone) return {};
    // Country and area are each right-aligned to their field widths: widths 3 and 2 turn country
    // 1, area 5 into "  1 5".
    const std::string probe = RightAligned(country, names_->FieldLength(kNameCountry)) +
                              RightAligned(area, names_->FieldLength(kNameArea));
    const FindResult found = names_->FindKey(probe);
    if (!found.found) return {};
    return TrimRight(names_->GetField(found.position, kNameZone));
}

}  // namespace velmora
