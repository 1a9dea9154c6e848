#pragma once

#include "engine/ChartRecord.h"
#include "engine/text/TextUtil.h"

class QWidget;

namespace velmora {

class GraphicWindowHost;
class WheelWindow;
class ClockWindow;
class LineGraphWindow;

// The graph commands of the chart windows and of the main window. Each new window is handed
// to the host, which shows it in the frame as the active child; the functions return it (the
// frame owns it), or nullptr when the dialog was cancelled.

// The Daisy wheel of a copy of the chart.
WheelWindow* OpenWheelWindow(GraphicWindowHost& host, const ChartRecord& record);

// The clock dialog on a copy of the chart with the step 1.00 (hours.minutes); on OK a clock
// window that starts at the entered moment.
ClockWindow* RunClockCommand(GraphicWindowHost& host, const ChartRecord& record,
                             QWidget* dialogParent);

// The line-graph dialog on a copy of the chart with the step 7 days; on OK a line-graph
// window that starts at the entered moment.
LineGraphWindow* RunLineGraphCommand(GraphicWindowHost& host, const ChartRecord& record,
                                     QWidget* dialogParent);

// What the main window's clock and line graph start from when no chart window is active: a
// record of zeros (longitude and latitude 0, no time shift, tropical, Placidus) at the
// clock's current date and time.
ChartRecord CurrentMomentRecord(const LocalClock& clock);

}  // namespace velmora
