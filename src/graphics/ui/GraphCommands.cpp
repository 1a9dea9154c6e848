/*
 * Opens the wheel, clock and line-graph windows and hands each to the host to show. The clock and
 * line-graph commands run the clock dialog on a copy of the record with a default step, so the
 * caller's record never changes. They then convert the confirmed step to minutes with the
 * converter for its unit and build the window from the edited copy.
 */
#include "graphics/ui/GraphCommands.h"

#include "graphics/ClockGraph.h"
#include "graphics/LineGraph.h"
#include "graphics/ui/ClockDialog.h"
#include "graphics/ui/ClockWindow.h"
#include "graphics/ui/GraphicWindowHost.h"
#include "graphics/ui/LineGraphWindow.h"
#include "graphics/ui/WheelWindow.h"
#include "settings/Options.h"

namespace velmora {

namespace {

constexpr double kClockStepDefault = 1.0;      // hours.minutes
constexpr double kLineGraphStepDefault = 7.0;  // days

// The dialog's date order comes from the options record, not from the host's dateOrder().
int DialogDateOrder(GraphicWindowHost& host) { return DateOrderOf(host.options()); }

}  // namespace

WheelWindow* OpenWheelWindow(GraphicWindowHost& host, const ChartRecord& record) {
    auto* window = new WheelWindow(host, record);
    host.ShowGraphicWindow(window);
    return window;
}

ClockWindow* RunClockCommand(GraphicWindowHost& host, const ChartRecord& record,
                             QWidget* dialogParent) {
    ChartRecord start = record;
    double step = kClockStepDefault;
    // On cancel no window is created and the caller gets nullptr.
    if (!ClockDialog::Run(ClockDialog::Variant::Clock, start, step, DialogDateOrder(host),
                          dialogParent))
        return nullptr;
    auto* window = new ClockWindow(host, start, ClockGraph::StepMinutesFromHours(step));
    host.ShowGraphicWindow(window);
    return window;
}

LineGraphWindow* RunLineGraphCommand(GraphicWindowHost& host, const ChartRecord& record,
                                     QWidget* dialogParent) {
    ChartRecord start = record;
    double step = kLineGraphStepDefault;
    if (!ClockDialog::Run(ClockDialog::Variant::LineGraph, start, step, DialogDateOrder(host),
                          dialogParent))
        return nullptr;
    auto* window = new LineGraphWindow(host, start, LineGraph::StepMinutesFromDays(step));
    host.ShowGraphicWindow(window);
    return window;
}

ChartRecord CurrentMomentRecord(const LocalClock& clock) {
    // Value-initialising with {} is what zeros every field the clock does not fill.
    ChartRecord record{};
    FillFromClock(record.birthTime, clock);
    return record;
}

}  // namespace velmora
