#include "places/TimeTables.h"

namespace velmora {

TimeTables::TimeTables(const std::string& dataDir, const std::string& rulesFileName,
                       const std::string& zonesFileName)
    : DbfTable(dataDir, rulesFileName),
      zones_(std::make_unique<DbfTable>(dataDir, zonesFileName)) {}

}  // namespace velmora
