#pragma once

#include "reports/ReportLines.h"

namespace velmora {

struct Options;

// Country names for the chart header from the countries table in the options' dataDir; the
// table is opened for each lookup. Errors of the table reach the caller as FileError.
CountryNameLookup CountryNamesFromTable(const Options& options);

}  // namespace velmora
