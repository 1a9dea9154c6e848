#pragma once

#include "app/SecondChartCommands.h"
#include "engine/ChartRecord.h"

class QWidget;

namespace velmora {

class ChartWindowHost;

// What an accepted second-chart command shows. Transits, Compare to day, Compare 2 charts,
// Solar revolution, Progression and Previsions open a chart window on the second chart (the
// chosen moment and place, the stored chart, the return, the progressed chart, the first
// moment of the previsions) whose text is the work done: the transits with their moments,
// the aspects between the charts with their totals and texts. Compare to file opens the list
// of the matching charts, from which a double-click compares two charts. `chart` is the chart
// of the window the command came from; a moment that cannot be found from it is reported in a
// message box.
void ShowSecondChart(const SecondChartInput& input, const ChartRecord& chart, ChartWindowHost& host,
                     QWidget* parent);

// The mid-points of the chart in a window of their own.
void ShowMidPoints(const ChartRecord& chart, ChartWindowHost& host);

}  // namespace velmora
