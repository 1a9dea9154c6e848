#include "places/AutoTimeShift.h"

#include <cmath>
#include <cstdio>

#include "engine/text/TextUtil.h"
#include "places/FieldNumber.h"
#include "places/TimeTables.h"

namespace velmora {
namespace {

// The countries whose every automatic shift is flagged uncertain, because their time depends
// on the area in ways the tables do not fully hold.
bool IsAreaCountry(int countryCode) {
    const int low = countryCode & 0xFF;  // the code modulo 256
    return low == 1 || low == 2;
}

// The integer part, never a negative zero.
double WholePart(double value) { return std::trunc(value) + 0.0; }

// The rule in force for a probe: the last record whose key sorts before it.
int32_t RecordBefore(DbfTable& table, const std::string& probe) {
    const int32_t position = table.FindKey(LeftStr(probe, kTimeProbeLength)).position;
    return position > 0 ? position - 1 : position;
}

}  // namespace

std::string TimeKeyDatePart(const DateTimeBlock& time) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", time.year, time.month, time.day);
    return text;
}

std::string TimeKeyHourPart(const DateTimeBlock& time) { return RightAligned(time.hour, 3); }

bool AutoTimeShift(TimeTables& tables, ChartRecord& record) {
    bool certain = true;
    const std::string moment =
        TimeKeyDatePart(record.birthTime) + TimeKeyHourPart(record.birthTime);
    const int country = record.countryCode;
    const std::string countryText = RightAligned(country, tables.FieldLength(kRuleCountry));
    const int areaWidth = tables.FieldLength(kRuleArea);

    // The chart's area enters the key when the rules hold records for that area of the
    // country (for the countries split by area, and for countries spanning several zones whose
    // table lists their areas); otherwise the country's area-0 rules apply.
    int area = 0;
    if (record.areaCode != 0 &&
        tables.FindKey(countryText + RightAligned(record.areaCode, areaWidth)).found) {
        area = record.areaCode;
    }
    const int32_t p = RecordBefore(tables, countryText + RightAligned(area, areaWidth) + moment);

    // The rule in force is the record before the probe, whoever it belongs to: a country
    // without rules of its own takes the rule that sorts just before it. The shipped tables
    // close every country and area with a zone-0 record, so there that means an estimate.
    const float correction =  // a 4-byte real, as the rules table's correction is held
        static_cast<float>(FieldReal(tables.GetField(p, kRuleCorrection)));
    const int zone = FieldInteger(tables.GetField(p, kRuleZone));

    double shift = kShiftFromLongitude;
    if (zone > 0) {
        DbfTable& zones = tables.Zones();
        const int32_t q =
            RecordBefore(zones, RightAligned(zone, zones.FieldLength(kZoneNumber)) + moment);
        shift = FieldReal(zones.GetField(q, kZoneShift));
    }

    if (shift >= -kLargestShift && shift <= kLargestShift) {
        shift += correction;
    } else {
        // A code. The longitude is d.mm, positive west; a damaged value counts as 0.
        const double longitude = std::isfinite(record.longitude) ? record.longitude : 0.0;
        const double code = std::nearbyint(shift);
        if (code == kShiftFromLongitude) {
            // The d.mm value itself divided by 15, not converted to degrees first.
            shift = WholePart(longitude / 15.0);
            certain = false;
        } else if (code == kLocalMeanTime) {
            const double degrees =
                WholePart(longitude) + (longitude - WholePart(longitude)) * 10.0 / 6.0;
            const double hours = degrees / 15.0;
            shift = WholePart(hours) + (hours - WholePart(hours)) * 6.0 / 10.0;
        }
        // A doubtful shift is stored with 100 added to its magnitude: 50 < |shift| < 150.
        if (std::nearbyint(std::fabs(shift / 100.0)) == 1.0) {
            shift = shift >= 0.0 ? shift - 100.0 : shift + 100.0;
            certain = false;
        }
    }
    if (IsAreaCountry(country)) certain = false;
    record.timeShift = shift;
    return certain;
}

bool AutoTimeShift(const std::string& dataDir, ChartRecord& record) {
    TimeTables tables(dataDir);
    return AutoTimeShift(tables, record);
}

}  // namespace velmora
