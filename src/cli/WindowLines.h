#pragma once

#include <string>
#include <vector>

#include "engine/ChartRecord.h"

namespace velmora {

struct Options;

// The reports a chart window shows: its header, then the section of its kind.
enum class ReportKind { kHeader, kListing, kAspects, kFictive, kAnalysis };

// The lines a chart window opened on the record holds: a chart without a name is named after
// its date and time, then the header and (except for kHeader) the section are built by the
// same report sections as the window's. Empty lines are empty texts.
std::vector<std::string> ChartWindowLines(ReportKind kind, ChartRecord record,
                                          const Options& options);

}  // namespace velmora
