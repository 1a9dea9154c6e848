#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedDataFixture.h"
#include "places/AutoTimeShift.h"
#include "places/CityTable.h"
#include "places/TimeTables.h"

namespace velmora {
namespace {

using testing::ShippedData;

// One line of the fixed sample the data generator wrote: a town, the zone GeoNames gives it,
// the zone whose history the tables hold for it, and a local date and hour.
struct SampleHour {
    std::string town;
    int code{0};
    std::string zone;
    std::string tableZone;
    int year{0}, month{0}, day{0}, hour{0};
};

std::vector<SampleHour> ReadSample() {
    std::ifstream in(std::filesystem::path(VELMORA_TEST_SOURCE_DIR) / "places" / "data" /
                     "shipped_zone_sample.tsv");
    std::vector<SampleHour> sample;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        SampleHour s;
        std::string code, date, hour;
        std::getline(fields, s.town, '\t');
        std::getline(fields, code, '\t');
        std::getline(fields, s.zone, '\t');
        std::getline(fields, s.tableZone, '\t');
        std::getline(fields, date, '\t');
        std::getline(fields, hour, '\t');
        s.code = std::stoi(code);
        s.year = std::stoi(date.substr(0, 4));
        s.month = std::stoi(date.substr(5, 2));
        s.day = std::stoi(date.substr(8, 2));
        s.hour = std::stoi(hour);
        sample.push_back(s);
    }
    return sample;
}

// The release named on the first line of a tz source file ("# version 2025b"), or the
// "tzdata" entry of the generator's report; empty when there is none.
std::string TzRelease(const std::filesystem::path& file, const std::string& marker) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        std::string release = line.substr(at + marker.size());
        const size_t end = release.find_first_of("\" ,");
        return release.substr(0, end);
    }
    return "";
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The C library's view of the zone named in TZ.
struct LibcZone {
    static long OffsetAt(time_t t) {
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm.tm_gmtoff;
    }
    static std::string AbbreviationAt(time_t t) {
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm.tm_zone != nullptr ? tm.tm_zone : "";
    }
    // The UT offsets under which the wall clock shows `local` (seconds on the local scale):
    // none in a skipped hour, two in a repeated one.
    static std::vector<long> OffsetsShowing(int64_t local) {
        std::set<long> candidates;
        for (int h = -30; h <= 30; ++h) candidates.insert(OffsetAt(local + h * 3600));
        std::vector<long> valid;
        for (long o : candidates) {
            if (OffsetAt(local - o) == o) valid.push_back(o);
        }
        return valid;
    }
};

class ScopedTz {
public:
    explicit ScopedTz(const std::string& zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        Set(zone.c_str());
    }
    ~ScopedTz() { Set(old_ ? old_->c_str() : nullptr); }

private:
    static void Set(const char* value) {
        if (value) {
            setenv("TZ", value, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> old_;
};

// Shift in h.mm to whole minutes.
long Minutes(double shift) {
    const double whole = std::trunc(std::fabs(shift));
    const long minutes = std::lround(whole * 60 + (std::fabs(shift) - whole) * 100);
    return shift < 0 ? -minutes : minutes;
}

// Every sampled hour that the C library shows once, with one offset for the whole hour and not
// in local mean time, must get that offset (rounded to the minute) from the shipped tables;
// results marked uncertain under a code spanning zones are counted apart. The kinds of hours
// left out are reported.
TEST_F(ShippedData, AutoTimeShiftAgreesWithTheCLibraryOnTheSample) {
    // The C library reads the system's zone files; the tables hold the release they were made
    // from. Another release may differ in places, and the tables are then to be regenerated.
    const std::string system = TzRelease("/usr/share/zoneinfo/tzdata.zi", "# version ");
    const std::string made = TzRelease(
        std::filesystem::path(VELMORA_DATA_DIR) / ".." / "tools" / "data" / "last-run.json",
        "\"tzdata\": \"");
    ASSERT_FALSE(made.empty());
    if (system != made) {
        GTEST_SKIP() << "zone files of release " << (system.empty() ? "(none)" : system)
                     << ", tables made from " << made << ": run tools/data/generate";
    }
    const std::vector<SampleHour> sample = ReadSample();
    ASSERT_GE(sample.size(), 2000u);
    CityTable city(Dir());
    TimeTables tables(Dir());
    std::map<std::string, int> kinds;
    int compared = 0;
    int ownZoneAgrees = 0;
    for (const SampleHour& s : sample) {
        const int32_t town = FindTown(city, s.town, s.code);
        ASSERT_GE(town, 0) << s.town << " " << s.code;
        ChartRecord record = ChartAt(city, town, s.year, s.month, s.day, s.hour);
        const TimeShiftFinding finding = FindTimeShift(tables, record);
        const int64_t local = DaysFromCivil(s.year, s.month, s.day) * 86400 + s.hour * 3600;
        const std::string where = s.town + " (" + s.tableZone + ") " + std::to_string(s.year) +
                                  "-" + std::to_string(s.month) + "-" + std::to_string(s.day) +
                                  " hour " + std::to_string(s.hour);

        long own = 0;
        {
            ScopedTz tz(s.zone);
            const std::vector<long> offsets = LibcZone::OffsetsShowing(local);
            own = offsets.size() == 1 ? offsets[0] : 1L << 30;
        }
        ScopedTz tz(s.tableZone);
        const std::vector<long> atStart = LibcZone::OffsetsShowing(local);
        if (finding.reason == TimeShiftReason::kEstimated) {
            // Local mean time before the zone's first standard time, from the longitude.
            EXPECT_EQ(LibcZone::AbbreviationAt(local - (atStart.empty() ? 0 : atStart[0])), "LMT")
                << where;
            ++kinds["local mean time (from the town's longitude)"];
            continue;
        }
        // The chart is at minute 0 of the hour: skipped there, repeated there, or one offset.
        if (atStart.size() != 1) {
            const TimeShiftReason reason =
                atStart.empty() ? TimeShiftReason::kSkippedHour : TimeShiftReason::kRepeatedHour;
            EXPECT_EQ(finding.reason, reason) << where;
            if (atStart.size() == 2) {
                // Both readings of the local time are named, in minutes east of Greenwich.
                std::vector<long> named;
                for (double shift : finding.shifts) named.push_back(-Minutes(shift));
                std::vector<long> readings;
                for (long seconds : atStart) {
                    readings.push_back(static_cast<long>(std::nearbyint(seconds / 60.0)));
                }
                std::sort(named.begin(), named.end());
                std::sort(readings.begin(), readings.end());
                EXPECT_EQ(named, readings) << where;
            }
            ++kinds[atStart.empty() ? "skipped hour, flagged" : "repeated hour, flagged"];
            continue;
        }
        EXPECT_TRUE(finding.certain) << where << ": " << TimeShiftReasonKey(finding.reason);
        EXPECT_EQ(finding.zoneName, s.tableZone) << where;
        const long offset = atStart[0];
        // Offsets with seconds are held to the nearest minute, a half minute to the even one.
        const long expected = -static_cast<long>(std::nearbyint(offset / 60.0));
        record.timeShift = finding.shift;
        ++compared;
        EXPECT_EQ(Minutes(record.timeShift), expected)
            << s.town << " (" << s.tableZone << ") " << s.year << "-" << s.month << "-" << s.day
            << " hour " << s.hour << ": " << record.timeShift;
        if (own == offset) ++ownZoneAgrees;
        ++kinds["agrees"];
    }
    EXPECT_GE(compared, 1000);
    std::cout << "shipped tables against the C library: " << compared << " hours compared, "
              << ownZoneAgrees << " also agree with the town's own zone\n";
    for (const auto& [kind, n] : kinds) std::cout << "  " << kind << ": " << n << "\n";
}

}  // namespace
}  // namespace velmora
