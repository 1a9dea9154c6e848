#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ChartRecord.h"

namespace velmora {

// One chart read from an exchange file: its birth data, not yet computed.
struct ImportedChart {
    ChartRecord record;
    bool shiftGiven{false};        // false: the shift is derived from the place, as for "auto"
    bool zodiacGiven{false};       // false: the zodiac of the options, as for a new chart
    bool housesGiven{false};       // false: the house system of the options
    int line{0};                   // where the record starts: a line, or a chart's position from 1
    std::vector<std::string> cut;  // the texts that were cut to fit their fields
};

// A record of the file that was left out, and why.
struct RefusedRecord {
    int line{0};
    std::string reason;
};

// What a reader made of a whole file. `where` names what `line` counts: "line" for the text
// formats, "chart" for the positions of a JSON list.
struct ReadCharts {
    std::vector<ImportedChart> charts;
    std::vector<RefusedRecord> refused;
    std::string where{"line"};
};

// Thrown by a reader when nothing of the file can be used (not JSON at all, no CSV header).
class ExchangeFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmora
