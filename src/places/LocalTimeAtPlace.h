#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/ChartRecord.h"
#include "places/TimeShiftFinding.h"

// The local date and time of a chart's own place, and the automatic shift that goes with it:
// for second charts (transits, comparisons, progressions, returns), whose place and date are
// not the birth's.
namespace velmora {

// The automatic time shift of a record's place, date and time (FindTimeShift over the tables
// of a data folder, or a stand-in).
using TimeShiftLookup = std::function<TimeShiftFinding(const ChartRecord& record)>;

// The present instant, universal time.
using UtcClock = std::function<std::chrono::sys_seconds()>;

// The computer's clock as universal time (its time zone taken into account by the system).
std::chrono::sys_seconds SystemUtcNow();

// Minutes of a shift in h.mm form (5.30 is 330, -0.45 is -45).
long long ShiftMinutes(double shift);

// Writes the automatic shift of the record's own place, date and time into its timeShift.
TimeShiftFinding GiveAutomaticShift(ChartRecord& record, const TimeShiftLookup& lookup);
TimeShiftFinding GiveAutomaticShift(const std::string& dataDir, ChartRecord& record);

// Sets the record's date and time (seconds in the sixth word) to the local time of its place
// at the instant, with the shift in force there then: local time = universal time - shift.
// Where a change of clocks makes the local time ambiguous the reading before the change is
// taken; a skipped local time cannot be reached from an instant, so none is taken.
TimeShiftFinding SetLocalTimeAt(ChartRecord& record, std::chrono::sys_seconds instant,
                                const TimeShiftLookup& lookup);

// A moment computed as local time with one shift (a return or a progressed moment, found with
// the shift of the chosen date) read again at the record's place: the same instant, shown as
// the local time with the shift in force at that instant.
TimeShiftFinding SetMomentAtPlace(ChartRecord& record, const DateTimeBlock& local, double shift,
                                  const TimeShiftLookup& lookup);

// After a second-chart dialog: a chart whose date and time are still the proposed present
// moment but whose place changed gets the present moment's local time at its new place;
// otherwise the date and time stay as the user left them. Either way the chart gets its own
// automatic shift.
TimeShiftFinding SettleSecondChart(ChartRecord& second, const ChartRecord& proposed,
                                   std::chrono::sys_seconds instant, const TimeShiftLookup& lookup);

}  // namespace velmora
