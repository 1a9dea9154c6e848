#include "graphics/ClockGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "engine/text/TextUtil.h"

namespace velmora {

namespace {

// The largest part of a step added before the date is carried: four weeks keeps the hour
// field far from its 16-bit limit.
constexpr int64_t kLargestPart = 28 * 1440;

}  // namespace

void AdvanceMinutes(DateTimeBlock& time, int64_t minutes) {
    do {
        const int64_t part = std::clamp(minutes, -kLargestPart, kLargestPart);
        minutes -= part;
        int64_t hour = time.hour + part / 60;
        int64_t minute = time.minute + part % 60;
        // The carry only moves values that grow; a step backwards borrows here, so the clock
        // and the line graph can run back in time without leaving the valid ranges.
        if (minute < 0) {
            const int64_t borrow = (59 - minute) / 60;
            minute += 60 * borrow;
            hour -= borrow;
        }
        int64_t day = time.day;
        if (hour < 0) {
            const int64_t borrow = (23 - hour) / 24;
            hour += 24 * borrow;
            day -= borrow;
        }
        time.day = static_cast<int16_t>(day);
        time.hour = static_cast<int16_t>(hour);
        time.minute = static_cast<int16_t>(minute);
        NormalizeDateTime(time);
    } while (minutes != 0);
}

int32_t ClockGraph::StepMinutesFromHours(double step) {
    const double minutes = std::trunc(step) * 60.0 + (step - std::trunc(step)) * 100.0;
    if (!std::isfinite(minutes)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(minutes), -2.0e9, 2.0e9));
}

ClockGraph::ClockGraph(const ChartRecord& record, int32_t stepMinutes, const Options& options)
    : ChartGraph(record, options, 0.5f, WheelRadiusFraction(options)), stepMinutes_(stepMinutes) {
    ClockGraph::Build(options);
}

void ClockGraph::Build(const Options& options) {
    ComputeChart(record_, options.side.ephemeris);
    items_.Clear();
    BeginBuild(options);
    DisplayListWriter& w = Writer();
    w.AddPenColor(GraphColor(1));
    const std::string caption =
        DateToText(record_.birthTime, DateOrderOf(options)) + " " + TimeToText(record_.birthTime);
    w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(4 * glyphUnit_));
    w.AddTextAlign(kAlignLeft | kAlignTop);
    w.AddText(0, ToGraphUnits(centerY_ - TruncToInt(innerRadius_ * 1.7)), caption);
    DrawZodiacRing();
    DrawCusps(record_);
    DrawPoints(record_);
    AspectList aspects;
    aspects.reserve(40);
    BuildAspectList(record_, AspectSettingsOf(options), aspects);
    DrawAspects(aspects, record_, record_);
    // The next build shows the next moment.
    AdvanceMinutes(record_.birthTime, stepMinutes_);
    EndBuild();
}

}  // namespace velmora
