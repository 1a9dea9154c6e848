/*
 * Builds three small dBase tables in a temporary directory (time rules by country and area, zone
 * histories, zone names) and checks what FindTimeShift reports for chosen birth times. Tables
 * writes the files for each test. Chart turns a case into a ChartRecord with a fixed longitude.
 * Each case then compares the shift, the reason, the certainty flag and the before and after
 * shifts. Further tests check zone names and the summer-time mark, the text keys of the reasons,
 * and that a damaged name table still leaves the shift found.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "DbfFixture.h"
#include "places/AutoTimeShift.h"
#include "places/TimeTables.h"

namespace velmora {
namespace {

using testing::MakeDbf;
using testing::TempDir;

// time1.dbf: country (4), area (3), date (8), hour (3), correction (6), zone (5).
std::string Rule(int country, int area, const char* date, int hour, int zone) {
    char text[64];
    // The widths follow the columns of the rules table, so the row lines up with the fields:
    // Rule(1, 3, "00000000", 0, 10) gives "   1  300000000  0  0.00   10", 29 characters. The
    // correction is always written as 0.00.
    std::snprintf(text, sizeof text, "%4d%3d%8s%3d%6.2f%5d", country, area, date, hour, 0.0, zone);
    return text;
}

// time2.dbf with the summer-time mark and the local times a change skips or repeats,
// [from, to) minutes from the start of the key hour.
std::string Zone(int zone, const char* date, int hour, const char* shift, int summer, int from,
                 int to) {
    char text[64];
    // The shift is passed as text and right-aligned in seven characters, so "8.00" becomes "
    // 8.00". The seven fields make 34 characters.
    std::snprintf(text, sizeof text, "%5d%8s%3d%7s%1d%5d%5d", zone, date, hour, shift, summer, from,
                  to);
    return text;
}

std::string Name(int country, int area, const char* zone) {
    // The zone name is left-aligned and padded with spaces to the 40 characters of the ZONE
    // column, after the same country and area widths as the rules.
    char text[64];
    std::snprintf(text, sizeof text, "%4d%3d%-40s", country, area, zone);
    return text;
}

// A Pacific zone with the 1990 changes on whole hours; a zone whose summer time is half an
// hour, put forward at 2:00; a zone whose clocks go from 2:30 to 3:30; and a country whose
// history switches to another zone's records at a change of clocks. Country 7 is listed by
// area with a main zone for area 0; country 8 by area without one.
const std::vector<std::string> kRules = {
    Rule(1, 3, "00000000", 0, 10), Rule(1, 3, "99991231", 23, 0), Rule(5, 0, "00000000", 0, 11),
    Rule(5, 0, "99991231", 23, 0), Rule(6, 0, "00000000", 0, 12), Rule(6, 0, "99991231", 23, 0),
    Rule(7, 0, "00000000", 0, 14), Rule(7, 0, "99991231", 23, 0), Rule(7, 1, "00000000", 0, 14),
    Rule(7, 1, "99991231", 23, 0), Rule(7, 2, "00000000", 0, 10), Rule(7, 2, "99991231", 23, 0),
    Rule(8, 1, "00000000", 0, 10), Rule(8, 1, "99991231", 23, 0), Rule(9, 0, "00000000", 0, 15),
    Rule(9, 0, "19950326", 1, 16), Rule(9, 0, "99991231", 23, 0),
};

// A zone's records are keyed by date and hour, and the record dated "00000000" holds the shift in
// force before any dated change. Zone 11 steps from -10.30 to -11.00 for the half-hour case, and
// zone 16 has one record with the summer mark, so country 9 meets a change when its rules move
// from zone 15 to zone 16.
const std::vector<std::string> kZones = {
    Zone(10, "00000000", 0, "254.00", 0, 0, 0),  Zone(10, "18831118", 12, "8.00", 0, -7, 0),
    Zone(10, "19900401", 2, "7.00", 1, 0, 60),   Zone(10, "19901028", 1, "8.00", 0, 0, 60),
    Zone(11, "00000000", 0, "-10.30", 0, 0, 0),  Zone(11, "19901028", 2, "-11.00", 1, 0, 30),
    Zone(12, "00000000", 0, "5.00", 0, 0, 0),    Zone(12, "19900401", 3, "4.00", 1, -30, 30),
    Zone(14, "00000000", 0, "-103.00", 0, 0, 0), Zone(15, "00000000", 0, "-1.00", 0, 0, 0),
    Zone(16, "00000000", 0, "-2.00", 1, 0, 60),
};

// Each Tables owns its own TempDir, so a test that overwrites one of the files leaves the other
// tests' tables as written here.
struct Tables {
    TempDir dir;
    Tables() {
        // The column widths and types must match the widths that Rule prints, or the fields would
        // be read from the wrong offsets.
        dir.Write(kTimeRulesFileName, MakeDbf({{"COUNTRY", 4, 'N'},
                                               {"AREA", 3, 'N'},
                                               {"DATE", 8},
                                               {"HOUR", 3, 'N'},
                                               {"CORRECTION", 6, 'N'},
                                               {"ZONE", 5, 'N'}},
                                              kRules));
        // CHANGEFROM and CHANGETO hold the [from, to) minutes that Zone writes last.
        dir.Write(kTimeZonesFileName, MakeDbf({{"ZONE", 5, 'N'},
                                               {"DATE", 8},
                                               {"HOUR", 3, 'N'},
                                               {"SHIFT", 7, 'N'},
                                               {"SUMMER", 1, 'N'},
                                               {"CHANGEFROM", 5, 'N'},
                                               {"CHANGETO", 5, 'N'}},
                                              kZones));
        // Only four country and area pairs have names, so country 6 finds its shift but no name.
        dir.Write(kZoneNamesFileName,
                  MakeDbf({{"COUNTRY", 4, 'N'}, {"AREA", 3, 'N'}, {"ZONE", 40}},
                          {Name(1, 3, "America/Los_Angeles"), Name(7, 0, "Europe/Moscow"),
                           Name(7, 1, "Europe/Moscow"), Name(9, 0, "Europe/Berlin")}));
    }
};

// Every chart has the same longitude and zero seconds, so cases differ only in country, area and
// local time.
ChartRecord Chart(int country, int area, int year, int month, int day, int hour, int minute) {
    ChartRecord record;
    record.countryCode = static_cast<int16_t>(country);
    record.areaCode = static_cast<int16_t>(area);
    record.birthTime = {static_cast<int16_t>(year),   static_cast<int16_t>(month),
                        static_cast<int16_t>(day),    static_cast<int16_t>(hour),
                        static_cast<int16_t>(minute), 0};
    // The longitude takes part only in the estimated cases, such as the 1880 chart before the
    // first dated record of zone 10.
    record.longitude = 122.20;
    return record;
}

// Worked traces: zone 10 changes on 1990-04-01 at hour 2 with [0, 60), so 2:00 to 2:59 is skipped.
// 2:30 reports the old shift 8.0 with {8.0, 7.0}, and 3:00 gets 7.0. Zone 12 keys hour 3 with
// [-30, 30), so 2:30 to 3:29 is skipped. Zone 11 keys hour 2 with [0, 30), so 2:15 is skipped and
// 2:45 already has -11.0.
TEST(TimeShiftReasons, ChangesOfClocks) {
    Tables tables;
    using R = TimeShiftReason;
    // One row per local time, with the shift, reason and pair of shifts that FindTimeShift must
    // report.
    struct Case {
        const char* name;
        int country, area, year, month, day, hour, minute;
        double shift;
        R reason;
        std::vector<double> shifts;  // before and after the change, for skipped and repeated
    };
    // The shifts follow the tables above by hand: a change keyed at hour h with [from, to)
    // skips or repeats the local times from h:00 + from to h:00 + to.
    const Case cases[] = {
        {"before the spring change", 1, 3, 1990, 4, 1, 1, 59, 8.0, R::kNone, {}},
        {"skipped hour of the spring change",
         1,
         3,
         1990,
         4,
         1,
         2,
         30,
         8.0,
         R::kSkippedHour,
         {8.0, 7.0}},
        {"after the spring change", 1, 3, 1990, 4, 1, 3, 0, 7.0, R::kNone, {}},
        {"summer", 1, 3, 1990, 6, 15, 14, 30, 7.0, R::kNone, {}},
        {"before the repeated hour", 1, 3, 1990, 10, 28, 0, 59, 7.0, R::kNone, {}},
        {"repeated hour of the autumn change",
         1,
         3,
         1990,
         10,
         28,
         1,
         30,
         7.0,
         R::kRepeatedHour,
         {7.0, 8.0}},
        {"after the autumn change", 1, 3, 1990, 10, 28, 2, 0, 8.0, R::kNone, {}},
        {"half-hour summer time: the skipped half hour",
         5,
         0,
         1990,
         10,
         28,
         2,
         15,
         -10.30,
         R::kSkippedHour,
         {-10.30, -11.0}},
        {"half-hour summer time: the rest of that hour is summer time",
         5,
         0,
         1990,
         10,
         28,
         2,
         45,
         -11.0,
         R::kNone,
         {}},
        {"change at 2:30: 2:29 is before it", 6, 0, 1990, 4, 1, 2, 29, 5.0, R::kNone, {}},
        {"change at 2:30: 2:45 is skipped",
         6,
         0,
         1990,
         4,
         1,
         2,
         45,
         5.0,
         R::kSkippedHour,
         {5.0, 4.0}},
        {"change at 2:30: 3:15 is skipped",
         6,
         0,
         1990,
         4,
         1,
         3,
         15,
         5.0,
         R::kSkippedHour,
         {5.0, 4.0}},
        {"change at 2:30: 3:30 has the new shift", 6, 0, 1990, 4, 1, 3, 30, 4.0, R::kNone, {}},
        {"a switch to another zone's history at a change: before",
         9,
         0,
         1995,
         3,
         26,
         0,
         30,
         -1.0,
         R::kNone,
         {}},
        {"a switch to another zone's history at a change: skipped",
         9,
         0,
         1995,
         3,
         26,
         1,
         30,
         -1.0,
         R::kSkippedHour,
         {-1.0, -2.0}},
        {"a switch to another zone's history at a change: after",
         9,
         0,
         1995,
         3,
         26,
         2,
         0,
         -2.0,
         R::kNone,
         {}},
        {"local mean time before standard time",
         1,
         3,
         1880,
         1,
         1,
         12,
         0,
         8.0 + 0.09 + 0.0033333,
         R::kEstimated,
         {}},
        {"area 0 of a country listed by area: its main zone",
         7,
         0,
         2000,
         1,
         1,
         12,
         0,
         -3.0,
         R::kMainZone,
         {}},
        {"an area without rules: the main zone", 7, 9, 2000, 1, 1, 12, 0, -3.0, R::kMainZone, {}},
        {"an area with rules of its own", 7, 2, 2000, 1, 1, 12, 0, 8.0, R::kNone, {}},
        {"a country listed by area without a main zone: estimated",
         8,
         0,
         2000,
         1,
         1,
         12,
         0,
         8.0,
         R::kEstimated,
         {}},
        {"a country without rules: estimated", 4, 0, 2000, 1, 1, 12, 0, 8.0, R::kEstimated, {}},
    };
    // Each case is checked on all four results, with its name in any failure message.
    for (const Case& c : cases) {
        const TimeShiftFinding finding =
            FindTimeShift(tables.dir.dataDir(),
                          Chart(c.country, c.area, c.year, c.month, c.day, c.hour, c.minute));
        // A tolerance is used because the estimated shift is a computed sum, not a value read from
        // the tables.
        EXPECT_NEAR(finding.shift, c.shift, 1e-6) << c.name;
        EXPECT_EQ(finding.reason, c.reason) << c.name;
        // A finding counts as certain exactly when no reason is given. Skipped, repeated,
        // estimated and main-zone findings are all uncertain.
        EXPECT_EQ(finding.certain, c.reason == R::kNone) << c.name;
        // Only skipped and repeated times carry the shifts before and after the change. Every
        // other case expects an empty list.
        EXPECT_EQ(finding.shifts, c.shifts) << c.name;
    }
}

// All charts fall on the 15th at noon in 1990, so the month alone picks the zone record. June
// falls after the 1990-04-01 record of zone 10 (summer mark 1) and December after the 1990-10-28
// record (mark 0).
TEST(TimeShiftReasons, ZoneNameAndSummerTime) {
    Tables tables;
    struct Case {
        const char* name;
        int country, area, month;
        const char* zone;
        // Empty when no zone record applies, as for an estimated shift.
        std::optional<bool> summer;
    };
    // Country 6 has rules and a zone with the summer mark but no row in the names table, so the
    // name is empty while the mark is still set.
    const Case cases[] = {
        {"summer", 1, 3, 6, "America/Los_Angeles", true},
        {"winter", 1, 3, 12, "America/Los_Angeles", false},
        {"main zone: named, the mark of its records", 7, 0, 6, "Europe/Moscow", false},
        {"no name stored", 6, 0, 6, "", true},
        {"estimate: no zone, no mark", 4, 0, 6, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const TimeShiftFinding finding =
            FindTimeShift(tables.dir.dataDir(), Chart(c.country, c.area, 1990, c.month, 15, 12, 0));
        EXPECT_EQ(finding.zoneName, c.zone) << c.name;
        EXPECT_EQ(finding.summerTime, c.summer) << c.name;
    }
}

// kNone maps to the empty string, and the other reasons map to lower-case hyphenated keys.
TEST(TimeShiftReasons, ReasonKeys) {
    EXPECT_EQ(TimeShiftReasonKey(TimeShiftReason::kNone), "");
    EXPECT_EQ(TimeShiftReasonKey(TimeShiftReason::kSkippedHour), "skipped-hour");
    EXPECT_EQ(TimeShiftReasonKey(TimeShiftReason::kRepeatedHour), "repeated-hour");
    EXPECT_EQ(TimeShiftReasonKey(TimeShiftReason::kEstimated), "estimated");
    EXPECT_EQ(TimeShiftReasonKey(TimeShiftReason::kMainZone), "main-zone");
}

TEST(TimeShiftReasons, ADamagedNameTableLeavesTheShiftWithoutAName) {
    Tables tables;
    // The names file is replaced by bytes that are not a table, while the rules and zones files
    // stay as Tables wrote them.
    tables.dir.Write(kZoneNamesFileName, "not a table");
    const TimeShiftFinding finding =
        FindTimeShift(tables.dir.dataDir(), Chart(1, 3, 1990, 6, 15, 12, 0));
    // The June 1990 shift of zone 10 is still found from the rules and zones, and only the name is
    // lost.
    EXPECT_EQ(finding.shift, 7.0);
    EXPECT_TRUE(finding.certain);
    EXPECT_EQ(finding.zoneName, "");
}

}  // namespace
}  // namespace velmora
