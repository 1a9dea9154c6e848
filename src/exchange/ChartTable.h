#pragma once

#include <string>
#include <vector>

#include "engine/ChartRecord.h"

namespace velmora {

// The charts as CSV (RFC 4180: comma-separated, CR LF line ends, fields with commas, quotes
// or line breaks quoted): a heading row, then one row per chart in the given order with its
// position, the birth data, the computed values, the 24 longitudes and the retrograde bodies
// (their PointIds separated by blanks). Texts are UTF-8; numbers the shortest text that reads
// back as the same value.
std::string ChartsCsv(const std::vector<ChartRecord>& records);

// One CSV field, quoted when it must be.
std::string CsvField(const std::string& text);

}  // namespace velmora
