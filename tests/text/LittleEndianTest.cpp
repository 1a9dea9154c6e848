/*
 * Checks that the little-endian put and get helpers store the lowest byte first and read back the
 * same value for 16- and 32-bit integers and 32- and 64-bit floats.
 */
#include <gtest/gtest.h>

#include "engine/text/LittleEndian.h"

namespace velmora {
namespace {

TEST(LittleEndianTest, RoundTripsEveryWidthInLittleEndianOrder) {
    unsigned char bytes[8] = {};
    // -2 is 0xFFFE in two's complement, so the low byte 0xFE comes first.
    PutInt16(bytes, -2);
    EXPECT_EQ(bytes[0], 0xFE);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(GetInt16(bytes), -2);

    PutInt32(bytes, 0x01020304);
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(GetInt32(bytes), 0x01020304);

    PutFloat32(bytes, 1.5f);
    EXPECT_EQ(GetFloat32(bytes), 1.5f);

    PutFloat64(bytes, 2451545.0);
    EXPECT_EQ(bytes[7], 0x41);  // sign and exponent byte last
    EXPECT_EQ(GetFloat64(bytes), 2451545.0);
}

}  // namespace
}  // namespace velmora
