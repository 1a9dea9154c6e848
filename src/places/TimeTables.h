#pragma once

#include <memory>
#include <string>

#include "places/DbfTable.h"

namespace velmora {

inline constexpr const char* kTimeRulesFileName = "time1.dbf";
inline constexpr const char* kTimeZonesFileName = "time2.dbf";

// Field numbers of time1.dbf: which zone and correction apply to a country (and area) from a
// moment on.
constexpr int kRuleCountry = 1;     // country code, right-aligned
constexpr int kRuleArea = 2;        // area code, right-aligned; 0 where the area does not matter
constexpr int kRuleDate = 3;        // fields 3 and 4: the date part and hour part of the key
constexpr int kRuleCorrection = 5;  // h.mm, added to the zone's shift
constexpr int kRuleZone = 6;        // zone number; 0 or less: no zone known

// Field numbers of time2.dbf: the shift in force in a zone from a moment on.
constexpr int kZoneNumber = 1;  // right-aligned
constexpr int kZoneDate = 2;    // fields 2 and 3: the date part and hour part of the key
constexpr int kZoneShift = 4;   // h.mm, or a code: 255, 254, or a shift with 100 added

// time1.dbf, owning the table on time2.dbf, which is opened with it and closed before it.
class TimeTables : public DbfTable {
public:
    explicit TimeTables(const std::string& dataDir,
                        const std::string& rulesFileName = kTimeRulesFileName,
                        const std::string& zonesFileName = kTimeZonesFileName);

    DbfTable& Zones() { return *zones_; }

private:
    std::unique_ptr<DbfTable> zones_;
};

}  // namespace velmora
