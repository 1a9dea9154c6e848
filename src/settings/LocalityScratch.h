#pragma once

#include "engine/ChartRecord.h"
#include "settings/Options.h"

// The default locality, which the locality dialog edits through a scratch chart record so that
// the localities' search and choice work on it as on a chart's locality.
namespace velmora {

// A zeroed chart record holding the default locality of the options.
ChartRecord LocalityScratch(const Options& options);
// The default locality taken back from the scratch record, the name cut to 20 characters.
void TakeLocality(Options& options, const ChartRecord& scratch);

}  // namespace velmora
