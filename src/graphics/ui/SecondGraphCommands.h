#pragma once

#include <vector>

#include "engine/ChartRecord.h"
#include "secondchart/Previsions.h"

class QWidget;

namespace velmora {

class GraphicWindowHost;
class SecondGraphWindow;

// The graphs of two charts, opened from the chart windows. Each new window is handed to the
// host, which shows it as the active child; the functions return it, or nullptr when a
// dialog was cancelled.

// "Two charts": the inner chart's wheel with the outer chart's points around it and the
// cross aspects between them.
SecondGraphWindow* OpenBiWheelWindow(GraphicWindowHost& host, const ChartRecord& inner,
                                     const ChartRecord& outer);

// "Side by side": the two charts' wheels next to each other.
SecondGraphWindow* OpenSideBySideWindow(GraphicWindowHost& host, const ChartRecord& left,
                                        const ChartRecord& right);

// The "TRANSITSLINE" dialog from today at 0:00 with the slow planets and a step of 7 days;
// on OK the transits of the natal chart over twenty steps, with today's line.
SecondGraphWindow* RunTransitsLineGraphCommand(GraphicWindowHost& host, const ChartRecord& natal,
                                               QWidget* dialogParent);

// "Previsions": the totals of computed previsions steps.
SecondGraphWindow* OpenPrevisionsGraphWindow(GraphicWindowHost& host, const ChartRecord& natal,
                                             const std::vector<PrevisionStep>& steps);

}  // namespace velmora
