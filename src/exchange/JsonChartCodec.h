#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ChartRecord.h"
#include "exchange/ImportedCharts.h"

namespace velmora {

// The charts as the chart export writes them: {"charts": [chart, ...]}, each chart as
// ChartJson gives it, indented by two blanks, with a final newline.
std::string WriteChartsJson(const std::vector<ChartRecord>& records);

// The charts of such a file. Also takes a bare list of charts or a single chart (what "chart"
// and "charts show" print). Each chart needs date, time, latitude and longitude; the other
// birth-data keys are optional (timeShift missing or "auto": derived from the place) and the
// computed keys are passed over. Throws ExchangeFileError when the text is not JSON or holds
// no charts; refuses single charts with their position (from 1) and the reason.
ReadCharts ReadChartsJson(std::string_view bytes);

}  // namespace velmora
