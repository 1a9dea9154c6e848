/*
 * Copies the default locality between the options and a scratch chart record, in both directions,
 * so the record can be edited like any chart's locality.
 */
#include "settings/LocalityScratch.h"

#include "engine/text/FixedText.h"

namespace velmora {

ChartRecord LocalityScratch(const Options& options) {
    ChartRecord scratch{};
    SetFieldText(scratch.locality, FieldText(options.defaultLocality));
    scratch.latitude = options.defaultLatitude;
    scratch.longitude = options.defaultLongitude;
    scratch.areaCode = options.defaultAreaCode;
    scratch.countryCode = options.defaultCountryCode;
    return scratch;
}

void TakeLocality(Options& options, const ChartRecord& scratch) {
    // The name is cut to 20 characters to fit the 21-byte defaultLocality field.
    StoreText(options.defaultLocality, FieldText(scratch.locality).substr(0, 20));
    options.defaultLatitude = scratch.latitude;
    options.defaultLongitude = scratch.longitude;
    options.defaultAreaCode = scratch.areaCode;
    options.defaultCountryCode = scratch.countryCode;
}

}  // namespace velmora
