#pragma once

#include <memory>
#include <string>

#include "places/DbfTable.h"

namespace velmora {

inline constexpr const char* kTimeRulesFileName = "time1.dbf";
inline constexpr const char* kTimeZonesFileName = "time2.dbf";
inline constexpr const char* kZoneNamesFileName = "zonename.dbf";

// Field numbers of time1.dbf: which zone and correction apply to a country (and area) from a
// moment on.
constexpr int kRuleCountry = 1;  // country code, right-aligned
constexpr int kRuleArea = 2;     // area code, right-aligned; 0 where the area does not matter
constexpr int kRuleDate = 3;     // fields 3 and 4: the date part and hour part of the key
constexpr int kRuleHour = 4;
constexpr int kRuleCorrection = 5;  // h.mm, added to the zone's shift
constexpr int kRuleZone = 6;        // zone number; 0 or less: no zone known

// Field numbers of time2.dbf: the shift in force in a zone from a moment on. Fields 5 to 7 are
// optional (tables with four fields have no summer-time mark and no change times).
constexpr int kZoneNumber = 1;  // right-aligned
constexpr int kZoneDate = 2;    // fields 2 and 3: the date part and hour part of the key
constexpr int kZoneHour = 3;
constexpr int kZoneShift = 4;       // h.mm, or a code: 255, 254, or a shift with 100 added
constexpr int kZoneSummer = 5;      // 1 while summer time applies, else 0
constexpr int kZoneChangeFrom = 6;  // the local times skipped or repeated by the change that
constexpr int kZoneChangeTo = 7;    // starts this record, [from, to) minutes from the key hour

// Field numbers of zonename.dbf: the IANA zone whose history a country and area follow.
constexpr int kNameCountry = 1;
constexpr int kNameArea = 2;
constexpr int kNameZone = 3;

// time1.dbf, owning the table on time2.dbf, which is opened with it and closed before it, and
// the zone names when zonename.dbf is there (it only names where a shift came from, so a
// missing or unreadable one leaves the shifts as they are, without names).
class TimeTables : public DbfTable {
public:
    explicit TimeTables(const std::string& dataDir,
                        const std::string& rulesFileName = kTimeRulesFileName,
                        const std::string& zonesFileName = kTimeZonesFileName);

    DbfTable& Zones() { return *zones_; }
    // The IANA name stored for the country and area, empty when there is none.
    std::string ZoneName(int country, int area);

private:
    std::unique_ptr<DbfTable> zones_;
    std::unique_ptr<DbfTable> names_;
};

}  // namespace velmora
