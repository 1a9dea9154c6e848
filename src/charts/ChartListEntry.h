#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ChartRecord.h"

namespace velmora {

class ChartFile;

// How a chart is named in the lists of Load and Delete and in Delete's question: name and
// first name as typed, then the birth date (in the date order given) and the birth place,
// so that charts of the same name can be told apart. CP1252.
std::string ChartEntryText(const ChartRecord& record, int16_t dateOrder);

// The entries of every chart of the file, in index order (the order of the chooser).
std::vector<std::string> ChartListEntries(ChartFile& file, int16_t dateOrder);

}  // namespace velmora
