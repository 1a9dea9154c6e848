/*
 * Converts between a universal instant and the local date and time at a chart record's place, with
 * the time shift coming from a caller-supplied lookup. SetLocalTimeAt is the core: it repeats
 * lookups until the shift it assumes gives a local time whose own shift agrees, then stores both
 * time and shift. SetMomentAtPlace and SettleSecondChart hand it an instant, while
 * GiveAutomaticShift only stores the shift and leaves the time alone. Shifts travel as h.mm
 * doubles and become minutes through ShiftMinutes for arithmetic.
 */
#include "places/LocalTimeAtPlace.h"

#include <cmath>

#include "places/AutoTimeShift.h"

namespace velmora {

namespace {

void SetBirthTime(DateTimeBlock& time, std::chrono::sys_seconds local) {
    using namespace std::chrono;
    // Flooring to days, rather than truncating, keeps the calendar day right and the time of day
    // non-negative for instants before 1970.
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{local - day};
    time.year = static_cast<int16_t>(int(date.year()));
    time.month = static_cast<int16_t>(unsigned(date.month()));
    time.day = static_cast<int16_t>(unsigned(date.day()));
    time.hour = static_cast<int16_t>(clock.hours().count());
    time.minute = static_cast<int16_t>(clock.minutes().count());
    time.weekday = static_cast<int16_t>(clock.seconds().count());  // the clock's seconds
}

bool SamePlace(const ChartRecord& a, const ChartRecord& b) {
    return a.locality == b.locality && a.countryCode == b.countryCode && a.areaCode == b.areaCode &&
           a.latitude == b.latitude && a.longitude == b.longitude;
}

bool SameMinute(const DateTimeBlock& a, const DateTimeBlock& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute;
}

}  // namespace

std::chrono::sys_seconds SystemUtcNow() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

long long ShiftMinutes(double shift) {
    // A non-finite or huge shift gives 0 minutes, which keeps the later conversion to long long in
    // range.
    if (!std::isfinite(shift) || std::fabs(shift) > 1e6) return 0;
    const double magnitude = std::fabs(shift);
    const double hours = std::trunc(magnitude);
    const long long minutes =
        static_cast<long long>(hours) * 60 + std::llround((magnitude - hours) * 100.0);
    return shift < 0 ? -minutes : minutes;
}

TimeShiftFinding GiveAutomaticShift(ChartRecord& record, const TimeShiftLookup& lookup) {
    const TimeShiftFinding finding = lookup(record);
    record.timeShift = finding.shift;
    return finding;
}

TimeShiftFinding GiveAutomaticShift(const std::string& dataDir, ChartRecord& record) {
    return GiveAutomaticShift(
        record, [&dataDir](const ChartRecord& r) { return FindTimeShift(dataDir, r); });
}

TimeShiftFinding SetLocalTimeAt(ChartRecord& record, std::chrono::sys_seconds instant,
                                const TimeShiftLookup& lookup) {
    // The shift depends on the local time it is to give: start from the record's own shift
    // and take the local time each shift gives until the two agree. An instant fixes which
    // reading of a repeated local time it is; a local time that a change skips cannot be the
    // instant's, which then lies after the change.
    using std::chrono::minutes;
    long long shift = ShiftMinutes(record.timeShift);
    TimeShiftFinding finding;
    // There are at most four rounds. If the shifts never agree, the last lookup's shift is what is
    // used below.
    for (int round = 0; round < 4; ++round) {
        SetBirthTime(record.birthTime, instant - minutes(shift));
        finding = lookup(record);
        if (finding.reason == TimeShiftReason::kRepeatedHour) {
            for (double reading : finding.shifts) {
                // Only the reading equal to the shift that produced this local time is accepted.
                // If none equals it, the finding stays a repeated hour and the round continues
                // with its shift.
                if (ShiftMinutes(reading) != shift) continue;
                finding.shift = reading;
                finding.certain = true;
                finding.reason = TimeShiftReason::kNone;
                finding.shifts.clear();
            }
            if (finding.reason == TimeShiftReason::kNone) break;
        }
        long long found = ShiftMinutes(finding.shift);
        // For a skipped hour, the second of the two shifts is the one after the change, which is
        // where the instant must lie.
        if (finding.reason == TimeShiftReason::kSkippedHour && finding.shifts.size() == 2) {
            found = ShiftMinutes(finding.shifts[1]);
        }
        if (found == shift) break;
        shift = found;
    }
    // The time is set again from the final finding, because the loop can end on a shift other than
    // the one it last used to set the time.
    SetBirthTime(record.birthTime, instant - minutes(ShiftMinutes(finding.shift)));
    record.timeShift = finding.shift;
    return finding;
}

TimeShiftFinding SetMomentAtPlace(ChartRecord& record, const DateTimeBlock& local, double shift,
                                  const TimeShiftLookup& lookup) {
    using namespace std::chrono;
    const sys_days day{year{local.year} / month{static_cast<unsigned>(local.month)} /
                       std::chrono::day{static_cast<unsigned>(local.day)}};
    // universal time = local time + shift
    const sys_seconds instant =
        day + hours{local.hour} + minutes{local.minute} + minutes{ShiftMinutes(shift)};
    // The shift is stored first so SetLocalTimeAt starts from the shift the moment was computed
    // with. For example, 12:00 with shift -1.00 is 11:00 universal time.
    record.timeShift = shift;
    return SetLocalTimeAt(record, instant, lookup);
}

TimeShiftFinding SettleSecondChart(ChartRecord& second, const ChartRecord& proposed,
                                   std::chrono::sys_seconds instant,
                                   const TimeShiftLookup& lookup) {
    // The minute and place fields are compared exactly. Any edit to the date or time keeps the
    // user's time, and only an untouched present moment at a changed place is converted.
    if (SameMinute(second.birthTime, proposed.birthTime) && !SamePlace(second, proposed)) {
        return SetLocalTimeAt(second, instant, lookup);
    }
    return GiveAutomaticShift(second, lookup);
}

}  // namespace velmora
