#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Why an automatic time shift is uncertain.
enum class TimeShiftReason {
    kNone,          // certain: the country and area have their own rules, the zone its shift
    kSkippedHour,   // the local time does not exist: the clocks were put forward over it
    kRepeatedHour,  // the local time happened twice: the clocks were put back over it
    kEstimated,     // from the longitude (no rule, no zone, local mean time, a doubtful value)
    kMainZone,      // the chart's area has no rules; the main zone of its country was used
};

// Where an automatic time shift came from.
struct TimeShiftFinding {
    double shift{0.0};  // hours to add to local time for UT, h.mm form, positive west
    bool certain{true};
    TimeShiftReason reason{TimeShiftReason::kNone};
    // For a skipped or repeated hour the shifts before and after the change, in that order.
    std::vector<double> shifts;
    std::string zoneName;            // IANA name of the zone's history; empty when unknown
    std::optional<bool> summerTime;  // unknown for estimates and tables without the mark
};

// The reason as the command line writes it: "skipped-hour", "repeated-hour", "estimated",
// "main-zone"; empty for kNone.
std::string TimeShiftReasonKey(TimeShiftReason reason);

// A shift as the time-shift field shows it: two decimals, no leading blanks ("7.00", "-5.30").
std::string TimeShiftText(double shift);

// One line saying where the shift came from, for under the time-shift field:
// "America/Los_Angeles, summer time, 7.00", "Estimated from the longitude, 8.00", ...
std::string TimeShiftProvenance(const TimeShiftFinding& finding);

// The message that asks the user to confirm an uncertain shift: "Adjustment not found" for an
// estimate or a main zone; for a skipped or repeated hour a sentence naming both shifts.
std::string TimeShiftQuestion(const TimeShiftFinding& finding);

// The message shown for an estimated shift or a main zone.
inline constexpr const char* kAdjustmentNotFound = "Adjustment not found";

}  // namespace velmora
