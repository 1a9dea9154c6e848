/*
 * Checks the round trip of the default locality between the options and a scratch chart record.
 * LocalityScratch copies the name, coordinates and codes out, and TakeLocality copies them back,
 * cutting the name to fit the options field.
 */
#include <gtest/gtest.h>

#include "engine/text/FixedText.h"
#include "settings/LocalityScratch.h"

namespace velmora {
namespace {

TEST(Locality, ScratchRecordCarriesTheDefaultLocalityBothWays) {
    Options options;
    SetFieldText(options.defaultLocality, "SEATTLE");
    options.defaultLatitude = 47.37;
    options.defaultLongitude = 122.2;
    options.defaultCountryCode = 1;
    options.defaultAreaCode = 206;
    ChartRecord scratch = LocalityScratch(options);
    EXPECT_EQ(FieldText(scratch.locality), "SEATTLE");
    EXPECT_DOUBLE_EQ(scratch.latitude, 47.37);
    EXPECT_DOUBLE_EQ(scratch.longitude, 122.2);
    EXPECT_EQ(scratch.countryCode, 1);
    EXPECT_EQ(scratch.areaCode, 206);

    SetFieldText(scratch.locality, "SAINT-GERMAIN-EN-LAYE-VILLE");  // longer than 20
    scratch.latitude = 48.54;
    scratch.longitude = -2.05;
    scratch.countryCode = 33;
    scratch.areaCode = 0;
    TakeLocality(options, scratch);
    // The options name field holds 20 characters and a terminator at index 20, so the longer name
    // keeps only its first 20.
    EXPECT_EQ(FieldText(options.defaultLocality), "SAINT-GERMAIN-EN-LAY");
    EXPECT_DOUBLE_EQ(options.defaultLatitude, 48.54);
    EXPECT_DOUBLE_EQ(options.defaultLongitude, -2.05);
    EXPECT_EQ(options.defaultCountryCode, 33);
    EXPECT_EQ(options.defaultAreaCode, 0);

    // A shorter name is copied in place: what lies after its terminator stays.
    SetFieldText(scratch.locality, "PARIS");
    TakeLocality(options, scratch);
    EXPECT_EQ(FieldText(options.defaultLocality), "PARIS");
    // PARIS and its terminator fill indices 0 to 5, while indices 6 to 19 still hold the tail of
    // the previous name.
    EXPECT_EQ(std::string(options.defaultLocality.data() + 6, 14), "GERMAIN-EN-LAY");
    EXPECT_EQ(options.defaultLocality[20], '\0');
}

}  // namespace
}  // namespace velmora
