/*
 * Tests how a chart's time shift is looked up from two small dBASE tables built in a temporary
 * directory. The first table holds rules keyed by country, area, date and hour, each naming a zone
 * and a correction; the second holds the shifts of each zone, keyed by zone, date and hour. Rule
 * and Zone format fixed-width record texts whose widths must match the field specs in WriteTables,
 * and Chart builds the record under test. Each case checks that FindTimeShift's shift, reason and
 * certainty agree with what AutoTimeShift writes into the record and returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "DbfFixture.h"
#include "engine/text/FileError.h"
#include "places/AutoTimeShift.h"
#include "places/TimeTables.h"

namespace velmora {
namespace {

using testing::MakeDbf;
using testing::TempDir;

// time1.dbf: country (3), area (3), date (8), hour (3), correction (6), zone (3).
std::string Rule(int country, int area, const char* date, int hour, double correction, int zone) {
    // The widths 3, 3, 8, 3, 6 and 3 add up to 26 characters and follow the field order of the
    // rules table; for example a correction of -1.0 is written as " -1.00".
    char text[64];
    std::snprintf(text, sizeof text, "%3d%3d%8s%3d%6.2f%3d", country, area, date, hour, correction,
                  zone);
    return text;
}

// time2.dbf: zone (3), date (8), hour (3), shift or code (7).
std::string Zone(int zone, const char* date, int hour, const char* shift) {
    // Widths 3, 8, 3 and 7 make 21 characters; the shift is passed as text, so "-105.30" fills its
    // 7-character field exactly and the test controls the digits the table holds.
    char text[64];
    std::snprintf(text, sizeof text, "%3d%8s%3d%7s", zone, date, hour, shift);
    return text;
}

// The rules are listed in ascending order of country, then area, then date and hour, so each
// country's and area's rules sit together.
const std::vector<std::string> kRules = {
    Rule(1, 0, "18830101", 12, 0.0, 31),   // area-dependent country, its area-0 rule
    Rule(1, 5, "18830101", 12, 0.0, 30),   // and its area 5
    Rule(33, 0, "19000101", 0, 0.0, 0),    // no zone known
    Rule(41, 0, "19000101", 0, 0.0, 20),   // local mean time
    Rule(44, 0, "19000101", 0, -1.0, 10),  // zone 1.00 with a correction of -1.00
    Rule(44, 0, "19900615", 10, 0.3, 11),  // from 15 June 1990, 10 o'clock
    Rule(45, 0, "19000101", 0, 0.0, 21),  Rule(46, 0, "19000101", 0, 0.0, 22),
    Rule(47, 0, "19000101", 0, 0.0, 23),  Rule(48, 0, "19000101", 0, 0.0, 24),
    Rule(49, 0, "19000101", 0, 0.0, 25),  Rule(50, 0, "19000101", 0, 0.0, 26),
    Rule(51, 0, "19000101", 0, 0.0, 99),  // a zone time2.dbf does not hold
    Rule(61, 0, "19000101", 0, 0.0, 42),  // a country spanning zones, listed by area
    Rule(61, 2, "19000101", 0, 0.0, 40),  Rule(61, 8, "19000101", 0, 0.0, 41),
};

// Zones are listed in ascending zone number. Zone 99, which one rule names, is deliberately
// absent.
const std::vector<std::string> kZones = {
    Zone(10, "19000101", 0, "1.00"),    Zone(11, "19000101", 0, "5.00"),
    Zone(20, "19000101", 0, "254.00"),  Zone(21, "19000101", 0, "101.00"),
    Zone(22, "19000101", 0, "-105.30"), Zone(23, "19000101", 0, "20.00"),
    Zone(24, "19000101", 0, "254.50"),  Zone(25, "19000101", 0, "149.99"),
    Zone(26, "19000101", 0, "150.00"),  Zone(30, "19000101", 0, "5.00"),
    Zone(31, "19000101", 0, "6.00"),    Zone(40, "19000101", 0, "-10.00"),
    Zone(41, "19000101", 0, "-8.00"),   Zone(42, "19000101", 0, "-9.00"),
};

// Both tables are rewritten from the given texts, so a test can pass empty lists to get tables
// with fields but no records.
void WriteTables(const TempDir& dir, const std::vector<std::string>& rules,
                 const std::vector<std::string>& zones) {
    dir.Write(kTimeRulesFileName, MakeDbf({{"COUNTRY", 3, 'N'},
                                           {"AREA", 3, 'N'},
                                           {"DATE", 8},
                                           {"HOUR", 3, 'N'},
                                           {"CORR", 6, 'N'},
                                           {"ZONE", 3, 'N'}},
                                          rules));
    dir.Write(kTimeZonesFileName,
              MakeDbf({{"ZONE", 3, 'N'}, {"DATE", 8}, {"HOUR", 3, 'N'}, {"SHIFT", 7, 'N'}}, zones));
}

// The minute is always 30 and the second 0. timeShift starts at 99.0, so a shift the lookup fails
// to write would show up as 99.
ChartRecord Chart(int country, int area, int year, int month, int day, int hour, double longitude) {
    ChartRecord record;
    record.countryCode = static_cast<int16_t>(country);
    record.areaCode = static_cast<int16_t>(area);
    record.birthTime = {static_cast<int16_t>(year),
                        static_cast<int16_t>(month),
                        static_cast<int16_t>(day),
                        static_cast<int16_t>(hour),
                        30,
                        0};
    record.longitude = longitude;
    // No case expects 99 as a result, so this value marks an unwritten shift.
    record.timeShift = 99.0;
    return record;
}

// The hour part is right-aligned in three characters, matching the %3d hour field of Rule, so 9
// becomes "  9".
TEST(TimeKeys, DateAndHourParts) {
    const DateTimeBlock time{1990, 6, 5, 9, 45, 0};
    EXPECT_EQ(TimeKeyDatePart(time), "19900605");
    EXPECT_EQ(TimeKeyHourPart(time), "  9");
    EXPECT_EQ(TimeKeyHourPart({2000, 12, 31, 23, 0, 0}), " 23");
}

// All cases share one pair of tables, so every expected value follows from kRules and kZones
// alone.
TEST(AutoTimeShift, Cases) {
    TempDir dir;
    WriteTables(dir, kRules, kZones);
    using R = TimeShiftReason;
    struct Case {
        const char* name;
        int country, area, year, month, day, hour;
        double longitude;
        double shift;
        R reason;
    };
    // Expected values follow the rules of the tables above by hand.
    const Case cases[] = {
        {"zone 1.00 with correction -1.00", 44, 0, 1950, 3, 1, 12, 0.10, 0.0, R::kNone},
        {"zone 0, far west", 33, 0, 1950, 3, 1, 12, 122.20, 8.0, R::kEstimated},
        {"zone 0, east", 33, 0, 1950, 3, 1, 12, -2.20, 0.0, R::kEstimated},
        {"local mean time", 41, 0, 1950, 3, 1, 12, 2.20, 0.0933333333333333, R::kEstimated},
        {"local mean time, longitude 0", 41, 0, 1950, 3, 1, 12, 0.0, 0.0, R::kEstimated},
        {"doubtful 101.00", 45, 0, 1950, 3, 1, 12, 0.0, 1.0, R::kEstimated},
        {"doubtful -105.30", 46, 0, 1950, 3, 1, 12, 0.0, -5.30, R::kEstimated},
        {"20.00 stays", 47, 0, 1950, 3, 1, 12, 0.0, 20.0, R::kNone},
        {"254.50 rounds to 254 (half to even)", 48, 0, 1950, 3, 1, 12, 2.20, 0.0933333333333333,
         R::kEstimated},
        {"149.99 is doubtful", 49, 0, 1950, 3, 1, 12, 0.0, 49.99, R::kEstimated},
        {"150.00 is not (1.5 rounds to 2)", 50, 0, 1950, 3, 1, 12, 0.0, 150.0, R::kNone},
        // Country 1 has rules of its own for area 5: certain there, whatever its code.
        {"country 1, its area 5", 1, 5, 1950, 3, 1, 12, 122.20, 5.0, R::kNone},
        {"country 1, area 0: its main zone", 1, 0, 1950, 3, 1, 12, 122.20, 6.0, R::kMainZone},
        {"country 1, an area without rules falls back to the main zone", 1, 7, 1950, 3, 1, 12,
         122.20, 6.0, R::kMainZone},
        {"a country spanning zones gets its area's zone", 61, 8, 1950, 3, 1, 12, -115.50, -8.0,
         R::kNone},
        {"an area without rules takes the country's main zone", 61, 3, 1950, 3, 1, 12, -151.12,
         -9.0, R::kMainZone},
        {"hour 9 is before a rule from hour 10", 44, 0, 1990, 6, 15, 9, 0.10, 0.0, R::kNone},
        {"hour 10 equals the rule's key: the rule before it", 44, 0, 1990, 6, 15, 10, 0.10, 0.0,
         R::kNone},
        {"hour 11 is under the new rule", 44, 0, 1990, 6, 15, 11, 0.10, 5.0 + 0.3F, R::kNone},
        // Rules of a neighbouring country or zone say nothing about this one: estimated.
        {"a country without rules is estimated from the longitude", 7, 0, 1950, 3, 1, 12, 122.20,
         8.0, R::kEstimated},
        {"a date before the country's first rule is estimated", 44, 0, 1850, 3, 1, 12, -30.0, -2.0,
         R::kEstimated},
        {"a zone without shifts is estimated", 51, 0, 1950, 3, 1, 12, 95.0, 6.0, R::kEstimated},
    };
    // The record is rebuilt for each case, so AutoTimeShift below starts from the same untouched
    // record that FindTimeShift saw.
    for (const Case& c : cases) {
        ChartRecord record = Chart(c.country, c.area, c.year, c.month, c.day, c.hour, c.longitude);
        const TimeShiftFinding finding = FindTimeShift(dir.dataDir(), record);
        EXPECT_NEAR(finding.shift, c.shift, 1e-12) << c.name;
        EXPECT_EQ(finding.reason, c.reason) << c.name;
        EXPECT_EQ(finding.certain, c.reason == R::kNone) << c.name;
        // A zero shift must not come out as negative zero, for example from negating a zero
        // longitude estimate.
        EXPECT_FALSE(std::signbit(finding.shift) && finding.shift == 0.0) << c.name;
        // AutoTimeShift writes the same shift into the record and says the same certainty.
        EXPECT_EQ(AutoTimeShift(dir.dataDir(), record), finding.certain) << c.name;
        // Exact equality is required here, not nearness: AutoTimeShift must store the same double
        // that FindTimeShift reports.
        EXPECT_EQ(record.timeShift, finding.shift) << c.name;
    }
}

// On 1 January 2000 the rule from 15 June 1990 applies: zone 11 gives 5.00 and the correction is
// 0.3F. Widened to double, 0.3F is not 0.3, so the result differs from 5.3.
TEST(AutoTimeShift, TheCorrectionIsHeldAsAFourByteReal) {
    TempDir dir;
    WriteTables(dir, kRules, kZones);
    ChartRecord record = Chart(44, 0, 2000, 1, 1, 0, 0.0);
    EXPECT_TRUE(AutoTimeShift(dir.dataDir(), record));
    EXPECT_EQ(record.timeShift, 5.0 + static_cast<double>(0.3F));
    EXPECT_NE(record.timeShift, 5.3);
}

// With no rules at all the shift comes from the longitude: -45 divided by 15 gives -3.0, and the
// answer counts as uncertain.
TEST(AutoTimeShift, EmptyTablesEstimateFromTheLongitude) {
    TempDir dir;
    WriteTables(dir, {}, {});
    ChartRecord record = Chart(44, 0, 2000, 1, 1, 0, -45.0);
    EXPECT_FALSE(AutoTimeShift(dir.dataDir(), record));
    EXPECT_EQ(record.timeShift, -3.0);
    EXPECT_EQ(FindTimeShift(dir.dataDir(), record).reason, TimeShiftReason::kEstimated);
}

TEST(AutoTimeShift, ProbesAreCutTo28Characters) {
    // Wide key fields: country 10 + area 10 + date 8 + hour 3 is 31 characters, so the hour
    // never enters the probe and a rule from hour 10 applies to the whole day.
    TempDir dir;
    // These widths add up to 10 + 10 + 8 + 3 + 6 + 3 = 40 characters, matching the widened field
    // specs below.
    char rule[64];
    std::snprintf(rule, sizeof rule, "%10d%10d%8s%3d%6.2f%3d", 44, 0, "19900615", 10, 0.0, 11);
    char before[64];
    std::snprintf(before, sizeof before, "%10d%10d%8s%3d%6.2f%3d", 44, 0, "19000101", 0, 0.0, 10);
    dir.Write(kTimeRulesFileName, MakeDbf({{"COUNTRY", 10, 'N'},
                                           {"AREA", 10, 'N'},
                                           {"DATE", 8},
                                           {"HOUR", 3, 'N'},
                                           {"CORR", 6, 'N'},
                                           {"ZONE", 3, 'N'}},
                                          {before, rule}));
    // The zones table keeps its usual layout, so only the rules table has the wide key.
    dir.Write(
        kTimeZonesFileName,
        MakeDbf({{"ZONE", 3, 'N'}, {"DATE", 8}, {"HOUR", 3, 'N'}, {"SHIFT", 7, 'N'}}, kZones));
    // Hour 23 on the day of the new rule cannot be told apart from hour 10, so the older rule's
    // zone 10, which holds 1.00, still applies.
    ChartRecord record = Chart(44, 0, 1990, 6, 15, 23, 0.0);
    AutoTimeShift(dir.dataDir(), record);
    // The 28-character probe equals the key prefix of the hour-10 rule: the rule before it.
    EXPECT_EQ(record.timeShift, 1.0);
    // On the next day the probe sorts after the hour-10 rule, so zone 11's 5.00 takes over.
    record = Chart(44, 0, 1990, 6, 16, 0, 0.0);
    AutoTimeShift(dir.dataDir(), record);
    EXPECT_EQ(record.timeShift, 5.0);
}

// The first call fails because no table exists at all. The second call, made after only the rules
// table has been written, still throws because the zones table is missing.
TEST(AutoTimeShift, MissingTablesAreOpenErrors) {
    TempDir dir;
    ChartRecord record = Chart(44, 0, 2000, 1, 1, 0, 0.0);
    try {
        AutoTimeShift(dir.dataDir(), record);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileErrorCode::kFileNotFound);
        EXPECT_EQ(error.place(), 115);
    }
    // A one-field rules table with no records is enough to get past the first open.
    dir.Write(kTimeRulesFileName, MakeDbf({{"COUNTRY", 3}}, {}));
    EXPECT_THROW(AutoTimeShift(dir.dataDir(), record), FileError);  // time2.dbf still missing
}

}  // namespace
}  // namespace velmora
