#pragma once

#include "app/SecondChartCommands.h"
#include "engine/ChartRecord.h"

class QWidget;

namespace velmora {

class ChartWindowHost;

// What an accepted second-chart command shows: a chart window, already saved, on the second
// chart computed by the host. Transits and Compare to day show the chart of the chosen moment
// and place, Compare 2 charts the chosen stored chart, Solar revolution the chart of the
// Sun's return in the chosen year at the chosen place, Progression the secondary progression
// to the chosen moment. Previsions and Compare to file show nothing. `chart` is the chart of
// the window the command came from; a moment that cannot be found from it is reported in a
// message box.
void ShowSecondChart(const SecondChartInput& input, const ChartRecord& chart, ChartWindowHost& host,
                     QWidget* parent);

}  // namespace velmora
