/*
 * Makes a country lookup that holds its own copy of the data directory, taken when the lookup is
 * created.
 */
#include "reports/CountryNames.h"

#include <string>

#include "places/CountryTable.h"
#include "settings/Options.h"

namespace velmora {

CountryNameLookup CountryNamesFromTable(const Options& options) {
    return [dataDir = FieldText(options.dataDir)](int code) { return CountryName(dataDir, code); };
}

}  // namespace velmora
