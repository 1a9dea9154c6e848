#pragma once

#include <string>

#include "cli/ChartInput.h"
#include "engine/ChartRecord.h"

namespace CLI {
class App;
}

namespace velmora {

struct Options;

// The second chart of the second-chart commands, as typed: a stored chart, or a moment and
// place set against the first chart.
struct SecondChartOptions {
    std::string chart;      // --to-chart: index position in the chart file
    std::string date;       // --to-date YYYY-MM-DD
    std::string time;       // --to-time HH:MM
    std::string place;      // --to-place
    std::string latitude;   // --to-lat d.mm
    std::string longitude;  // --to-lon d.mm
    std::string shift;      // --to-shift h.mm or auto
};

// Adds the options; `withChart` adds --to-chart, `withMoment` --to-date and --to-time.
void AddSecondChartOptions(CLI::App& command, SecondChartOptions& input, bool withChart,
                           bool withMoment);

// The first chart's copy at the typed moment (default: its own date, time 00:00) and place
// (default: its own place), with the typed time shift or else the automatic one, not
// computed. Throws UsageError naming the --to- option.
ChartRecord MovedChart(const ChartRecord& first, const SecondChartOptions& input,
                       const Options& options);

// Whether a place (--to-place, --to-lat/--to-lon) was typed.
bool PlaceGiven(const SecondChartOptions& input);

}  // namespace velmora
