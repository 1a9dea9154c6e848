/*
 * Turns a TimeShiftFinding into the texts the user sees: the command-line key of its reason, the
 * shift as the field shows it, a one-line provenance and the confirmation question. The provenance
 * and the question both take the before and after shifts from the shifts vector when it has them
 * and fall back to the single shift otherwise, so a finding with an empty vector still yields a
 * full sentence.
 */
#include "places/TimeShiftFinding.h"

#include "places/FieldNumber.h"

namespace velmora {

// kNone breaks out of the switch, so it, like any value outside the listed enumerators, gives the
// empty key.
std::string TimeShiftReasonKey(TimeShiftReason reason) {
    switch (reason) {
        case TimeShiftReason::kSkippedHour:
            return "skipped-hour";
        case TimeShiftReason::kRepeatedHour:
            return "repeated-hour";
        case TimeShiftReason::kEstimated:
            return "estimated";
        case TimeShiftReason::kMainZone:
            return "main-zone";
        case TimeShiftReason::kNone:
            break;
    }
    return {};
}

std::string TimeShiftText(double shift) {
    // FormatFixed is asked for width 6 with 2 decimals; any leading blanks it pads with are
    // stripped below, and an all-blank result gives an empty text.
    const std::string text = FormatFixed(shift, 6, 2);
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

namespace {

// "America/Los_Angeles, summer time, 7.00"; without a name or a mark, those parts left out.
std::string ZoneAndShift(const TimeShiftFinding& finding) {
    // Without a zone name the shift is credited to the time tables in general.
    std::string text = finding.zoneName.empty() ? std::string("time tables") : finding.zoneName;
    // The summer-time part appears only when the mark is known; an empty optional leaves it out.
    if (finding.summerTime) text += *finding.summerTime ? ", summer time" : ", standard time";
    return text + ", " + TimeShiftText(finding.shift);
}

std::string BeforeAndAfter(const TimeShiftFinding& finding) {
    // With fewer than two stored shifts the missing ones fall back to finding.shift, so both
    // halves then show the same value.
    const double before = finding.shifts.size() > 0 ? finding.shifts[0] : finding.shift;
    const double after = finding.shifts.size() > 1 ? finding.shifts[1] : finding.shift;
    return TimeShiftText(before) + " before the change, " + TimeShiftText(after) + " after";
}

}  // namespace

std::string TimeShiftProvenance(const TimeShiftFinding& finding) {
    // Each enumerator returns from its own case; the empty text after the switch is reached only
    // for a value outside the enum.
    switch (finding.reason) {
        case TimeShiftReason::kNone:
            return ZoneAndShift(finding);
        case TimeShiftReason::kSkippedHour:
            return "Skipped hour: " + BeforeAndAfter(finding);
        case TimeShiftReason::kRepeatedHour:
            return "Repeated hour: " + BeforeAndAfter(finding);
        case TimeShiftReason::kEstimated:
            return "Estimated from the longitude, " + TimeShiftText(finding.shift);
        case TimeShiftReason::kMainZone:
            return "Main zone of the country: " + ZoneAndShift(finding);
    }
    return {};
}

std::string TimeShiftQuestion(const TimeShiftFinding& finding) {
    // For a skipped hour with shifts {8.0, 7.0} this gives "The shift was 8.00 before the change
    // and 7.00 after it."
    const double before = finding.shifts.size() > 0 ? finding.shifts[0] : finding.shift;
    const double after = finding.shifts.size() > 1 ? finding.shifts[1] : finding.shift;
    switch (finding.reason) {
        case TimeShiftReason::kSkippedHour:
            return "This local time did not exist: the clocks were put forward over it. The "
                   "shift was " +
                   TimeShiftText(before) + " before the change and " + TimeShiftText(after) +
                   " after it.";
        case TimeShiftReason::kRepeatedHour:
            return "This local time happened twice: the clocks were put back over it. The "
                   "shift is " +
                   TimeShiftText(before) + " the first time and " + TimeShiftText(after) +
                   " the second.";
        // Estimated, main-zone and kNone findings all end in kAdjustmentNotFound.
        default:
            break;
    }
    return kAdjustmentNotFound;
}

}  // namespace velmora
