#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "charts/SecondChart.h"
#include "charts/ui/SecondChartFields.h"
#include "engine/ChartRecord.h"
#include "engine/text/TextUtil.h"
#include "places/LocalTimeAtPlace.h"

class QWidget;

namespace velmora {

class ChartFile;

// What one accepted second-chart command gathered: the menu command and its parameters.
// Compare 2 charts gathers the chart read from the chart file.
struct SecondChartInput {
    using Parameters = std::variant<TransitsInput, DateTimeInput, PrevisionsInput, ChartRecord,
                                    CompareFileInput, SolarRevolutionInput>;
    int command{0};
    Parameters parameters;
};

// What the second-chart commands take from the program.
struct SecondChartServices {
    LocalClock clock;  // the present moment; empty means the system clock
    // The present instant for the second charts at "now", shown as the local time of their
    // place; and the automatic shift of a second chart's own place and date. Without the
    // lookup the second chart keeps the computer's local time and the chart's shift.
    UtcClock now;
    TimeShiftLookup findTimeShift;
    LocalityChooser chooseLocality;  // the locality fields' choice; empty leaves them plain
    // Receives the input of every accepted command, before any window shows its result.
    std::function<void(const SecondChartInput&)> gathered;
};

// Prepares the second chart of the command from the window's chart, runs its dialog and, on
// OK, returns the gathered input after handing it to the services' receiver. Nothing on
// Cancel. `chartFile` is asked for the chart file only by Compare 2 charts; FileError from
// it or from the read goes to the caller.
std::optional<SecondChartInput> RunSecondChartCommand(int id, const ChartRecord& chart,
                                                      int dateOrder,
                                                      const std::function<ChartFile&()>& chartFile,
                                                      const SecondChartServices& services,
                                                      QWidget* parent);

}  // namespace velmora
