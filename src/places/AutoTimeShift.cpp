#include "places/AutoTimeShift.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/text/FileError.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"
#include "places/CityTable.h"
#include "places/FieldNumber.h"
#include "places/TimeTables.h"

namespace velmora {
namespace {

constexpr int kMinutesPerDay = 24 * 60;

// The integer part, never a negative zero.
double WholePart(double value) { return std::trunc(value) + 0.0; }

// The rule in force for a probe: the last record whose key sorts before it.
int32_t RecordBefore(DbfTable& table, const std::string& probe) {
    const int32_t position = table.FindKey(LeftStr(probe, kTimeProbeLength)).position;
    return position > 0 ? position - 1 : position;
}

int FieldInt(DbfTable& table, int32_t index, int field) {
    return FieldInteger(table.GetField(index, field));
}

bool IsRuleOf(TimeTables& tables, int32_t index, int country, int area) {
    return index >= 0 && index < tables.RecordCount() &&
           FieldInt(tables, index, kRuleCountry) == country &&
           FieldInt(tables, index, kRuleArea) == area;
}

// Whether the country has rules for some area other than 0: then a chart answered by its
// area-0 rules got the main zone, not necessarily its own.
bool HasAreaRules(TimeTables& tables, const std::string& countryText, int country) {
    const FindResult found = tables.FindKey(countryText);
    if (!found.found) return false;
    for (int step : {-1, 1}) {
        for (int32_t i = found.position;
             i >= 0 && i < tables.RecordCount() && FieldInt(tables, i, kRuleCountry) == country;
             i += step) {
            if (FieldInt(tables, i, kRuleArea) != 0) return true;
        }
    }
    return false;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long year, long long month, long long day) {
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// A yyyymmdd key text as days since 1970; nothing when it is not one.
std::optional<long long> KeyDays(const std::string& text) {
    if (text.size() != 8) return std::nullopt;
    int parts[3] = {0, 0, 0};
    const size_t widths[3] = {4, 2, 2};
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const char* begin = text.data() + at;
        const auto [end, error] = std::from_chars(begin, begin + widths[i], parts[i]);
        if (error != std::errc() || end != begin + widths[i]) return std::nullopt;
        at += widths[i];
    }
    return DaysFromCivil(parts[0], parts[1], parts[2]);
}

// Local mean time: the longitude (d.mm, positive west) as time, h.mm.
double LocalMeanTime(double longitude) {
    const double degrees = WholePart(longitude) + (longitude - WholePart(longitude)) * 10.0 / 6.0;
    const double hours = degrees / 15.0;
    return WholePart(hours) + (hours - WholePart(hours)) * 6.0 / 10.0;
}

// A value of time2.dbf as a shift: a shift in force plus the rule's correction, or what one of
// the codes stands for.
struct ZoneShift {
    double shift{0.0};
    bool estimated{false};  // from the longitude, or a value the table marks doubtful
    bool doubtful{false};
};

ZoneShift ResolveShift(double value, float correction, double longitude) {
    if (value >= -kLargestShift && value <= kLargestShift) return {value + correction};
    const double code = std::nearbyint(value);
    // The d.mm value itself divided by 15, not converted to degrees first.
    if (code == kShiftFromLongitude) return {WholePart(longitude / 15.0), true};
    if (code == kLocalMeanTime) return {LocalMeanTime(longitude), true};
    // A doubtful shift is stored with 100 added to its magnitude: 50 < |value| < 150. Other
    // values beyond 16 hours are taken as they stand. Codes get no correction.
    if (std::nearbyint(std::fabs(value / 100.0)) == 1.0) {
        return {value >= 0.0 ? value - 100.0 : value + 100.0, true, true};
    }
    return {value};
}

std::optional<bool> SummerMark(DbfTable& zones, int32_t index) {
    if (zones.FieldCount() < kZoneSummer) return std::nullopt;
    return FieldInt(zones, index, kZoneSummer) != 0;
}

// A change of clocks: the hour of its key (the last hour under the old shift), the shift and
// summer-time mark after it, and the local times it skips or repeats, [from, to) minutes from
// the start of the key hour.
struct ClockChange {
    long long keyMinutes{0};  // the key hour's start, minutes since 1970-01-01 00:00 local
    ZoneShift after;
    std::optional<bool> summer;
    int from{0};
    int to{0};
};

// The change that record `index` of time2.dbf starts, with the key it is reached by.
std::optional<ClockChange> ChangeOf(DbfTable& zones, int32_t index, const std::string& keyDate,
                                    int keyHour, float correction, double longitude) {
    if (zones.FieldCount() < kZoneChangeTo) return std::nullopt;
    const std::optional<long long> days = KeyDays(keyDate);
    if (!days) return std::nullopt;
    ClockChange change;
    change.keyMinutes = *days * kMinutesPerDay + keyHour * 60LL;
    change.after =
        ResolveShift(FieldReal(zones.GetField(index, kZoneShift)), correction, longitude);
    change.summer = SummerMark(zones, index);
    change.from = FieldInt(zones, index, kZoneChangeFrom);
    change.to = FieldInt(zones, index, kZoneChangeTo);
    if (change.from >= change.to) return std::nullopt;  // only the summer-time mark changed
    return change;
}

// The next change of clocks after the rule p and zone record q in force: the zone's next
// record, or a switch of the rules to another zone's history, whichever comes first.
std::optional<ClockChange> NextChange(TimeTables& tables, int32_t p, int32_t q, int country,
                                      int area, int zone, double longitude) {
    DbfTable& zones = tables.Zones();
    std::optional<ClockChange> next;
    if (q + 1 < zones.RecordCount() && FieldInt(zones, q + 1, kZoneNumber) == zone) {
        const float correction = static_cast<float>(FieldReal(tables.GetField(p, kRuleCorrection)));
        next = ChangeOf(zones, q + 1, zones.GetField(q + 1, kZoneDate),
                        FieldInt(zones, q + 1, kZoneHour), correction, longitude);
    }
    if (!IsRuleOf(tables, p + 1, country, area)) return next;
    const int nextZone = FieldInt(tables, p + 1, kRuleZone);
    if (nextZone <= 0) return next;
    const std::string keyDate = tables.GetField(p + 1, kRuleDate);
    const int32_t r = RecordBefore(zones, RightAligned(nextZone, zones.FieldLength(kZoneNumber)) +
                                              keyDate + tables.GetField(p + 1, kRuleHour));
    if (r >= zones.RecordCount() || FieldInt(zones, r, kZoneNumber) != nextZone) return next;
    const float correction = static_cast<float>(FieldReal(tables.GetField(p + 1, kRuleCorrection)));
    const std::optional<ClockChange> switched =
        ChangeOf(zones, r, keyDate, FieldInt(tables, p + 1, kRuleHour), correction, longitude);
    if (switched && (!next || switched->keyMinutes < next->keyMinutes)) next = switched;
    return next;
}

// Where the local time stands to the next change of clocks.
enum class ChangePosition { kBefore, kInside, kAfterInKeyHour };

ChangePosition PositionTo(const ClockChange& change, const DateTimeBlock& time) {
    const long long local = DaysFromCivil(time.year, time.month, time.day) * kMinutesPerDay +
                            time.hour * 60LL + time.minute;
    const long long fromKeyHour = local - change.keyMinutes;
    if (fromKeyHour >= change.from && fromKeyHour < change.to) return ChangePosition::kInside;
    // A change that is not on a whole hour leaves the rest of its key hour under the new
    // shift, though the hour key gives the whole hour the old one.
    if (fromKeyHour >= change.to && fromKeyHour < 60) return ChangePosition::kAfterInKeyHour;
    return ChangePosition::kBefore;
}

}  // namespace

std::string TimeKeyDatePart(const DateTimeBlock& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", time.year, time.month, time.day);
    return text;
}

std::string TimeKeyHourPart(const DateTimeBlock& time) { return RightAligned(time.hour, 3); }

TimeShiftFinding FindTimeShift(TimeTables& tables, const ChartRecord& record) {
    TimeShiftFinding finding;
    const std::string moment =
        TimeKeyDatePart(record.birthTime) + TimeKeyHourPart(record.birthTime);
    const int country = record.countryCode;
    const std::string countryText = RightAligned(country, tables.FieldLength(kRuleCountry));
    const int areaWidth = tables.FieldLength(kRuleArea);
    // A damaged longitude (d.mm, positive west) counts as 0.
    const double longitude = std::isfinite(record.longitude) ? record.longitude : 0.0;

    // The chart's area enters the key when the rules hold records for that area of the
    // country; otherwise the country's area-0 rules apply, which for a country listed by area
    // are its main zone's.
    int area = 0;
    if (record.areaCode != 0 &&
        tables.FindKey(countryText + RightAligned(record.areaCode, areaWidth)).found) {
        area = record.areaCode;
    }
    const bool mainZone = area == 0 && HasAreaRules(tables, countryText, country);
    const int32_t p = RecordBefore(tables, countryText + RightAligned(area, areaWidth) + moment);

    // Only the country's (and area's) own rules count: the record sorting before a country
    // without rules belongs to another country, whose zone says nothing about this one.
    int zone = 0;
    float correction = 0.0F;  // a 4-byte real, as the rules table's correction is held
    if (IsRuleOf(tables, p, country, area)) {
        correction = static_cast<float>(FieldReal(tables.GetField(p, kRuleCorrection)));
        zone = FieldInt(tables, p, kRuleZone);
    }
    DbfTable& zones = tables.Zones();
    int32_t q = -1;
    if (zone > 0) {
        q = RecordBefore(zones, RightAligned(zone, zones.FieldLength(kZoneNumber)) + moment);
        if (q >= zones.RecordCount() || FieldInt(zones, q, kZoneNumber) != zone) q = -1;
    }
    ZoneShift now{WholePart(longitude / 15.0), true};
    if (q >= 0) {
        now = ResolveShift(FieldReal(zones.GetField(q, kZoneShift)), correction, longitude);
        finding.summerTime = SummerMark(zones, q);
    }

    // The next change of clocks decides about the hour that contains it.
    const std::optional<ClockChange> change =
        q >= 0 ? NextChange(tables, p, q, country, area, zone, longitude) : std::nullopt;
    const ChangePosition position =
        change ? PositionTo(*change, record.birthTime) : ChangePosition::kBefore;
    if (position == ChangePosition::kAfterInKeyHour) {
        now = change->after;
        finding.summerTime = change->summer;
    }
    finding.shift = now.shift;
    if (position == ChangePosition::kInside) {
        finding.certain = false;
        finding.reason = change->after.shift < now.shift ? TimeShiftReason::kSkippedHour
                                                         : TimeShiftReason::kRepeatedHour;
        finding.shifts = {now.shift, change->after.shift};
    }

    // A doubtful value is the main zone's shift where the chart has no area of its own; any
    // other estimate says nothing about a zone.
    if (now.estimated && !(now.doubtful && mainZone)) {
        finding.summerTime.reset();
        if (finding.reason == TimeShiftReason::kNone) {
            finding.certain = false;
            finding.reason = TimeShiftReason::kEstimated;
        }
        return finding;
    }
    finding.zoneName = tables.ZoneName(country, area);
    if (mainZone) {
        finding.certain = false;
        finding.reason = TimeShiftReason::kMainZone;
        finding.shifts.clear();
    }
    return finding;
}

bool AutoTimeShift(TimeTables& tables, ChartRecord& record) {
    const TimeShiftFinding finding = FindTimeShift(tables, record);
    record.timeShift = finding.shift;
    return finding.certain;
}

TimeShiftFinding FindTimeShift(const std::string& dataDir, const ChartRecord& record) {
    TimeTables tables(dataDir);
    if (record.areaCode != 0) return FindTimeShift(tables, record);
    ChartRecord withArea = record;
    withArea.areaCode = AreaOfLocality(dataDir, record);
    return FindTimeShift(tables, withArea);
}

bool AutoTimeShift(const std::string& dataDir, ChartRecord& record) {
    const TimeShiftFinding finding = FindTimeShift(dataDir, record);
    record.timeShift = finding.shift;
    return finding.certain;
}

int16_t AreaOfLocality(const std::string& dataDir, const ChartRecord& record) {
    const std::string name = UpperText(TrimRight(FieldText(record.locality)));
    std::error_code error;
    if (name.empty() || !std::filesystem::is_regular_file(TablePath(dataDir, kCityFileName), error))
        return 0;
    try {
        CityTable city(dataDir);
        const int width = city.FieldLength(kCityName);
        if (static_cast<int>(name.size()) > width) return 0;
        const FindResult found = city.FindKey(name + std::string(width - name.size(), ' '));
        if (!found.found) return 0;
        const auto sameName = [&](int32_t i) {
            return i >= 0 && i < city.RecordCount() &&
                   UpperText(TrimRight(city.GetField(i, kCityName))) == name;
        };
        int32_t first = found.position;
        while (sameName(first - 1)) --first;
        int16_t area = 0;
        for (int32_t i = first; sameName(i); ++i) {
            if (FieldInteger(city.GetField(i, kCityCountry)) != record.countryCode) continue;
            const int16_t townArea = FieldInteger(city.GetField(i, kCityArea));
            if (area != 0 && townArea != area) return 0;  // towns of that name disagree
            area = townArea;
        }
        return area;
    } catch (const FileError&) {
        return 0;  // the lookup goes on as for a chart without an area
    }
}

}  // namespace velmora
