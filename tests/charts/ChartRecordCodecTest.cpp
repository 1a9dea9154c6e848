/*
 * Checks the fixed binary layout of a chart record. Each field sits at a set byte offset and
 * numbers are little-endian. Decoding and then encoding gives back the same bytes for any input,
 * including random bytes and text bytes after a terminator.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "charts/ChartRecordCodec.h"
#include "engine/text/LittleEndian.h"

namespace velmora {
namespace {

ChartRecord SampleRecord() {
    ChartRecord r;
    std::strcpy(r.name.data(), "Smith");
    std::strcpy(r.firstName.data(), "Anna");
    std::strcpy(r.remark.data(), "test");
    std::strcpy(r.locality.data(), "Seattle");
    r.ayanamsa = 23.5;
    r.sidereal = 1;
    r.windowKind = 2;
    r.houseSystem = 3;
    r.sex = 1;
    r.julianDay = 2448058.3958;
    r.countryCode = 1;
    r.areaCode = -206;
    r.birthTime = {1990, 6, 15, 14, 30, 6};
    r.timeShift = 7.0;
    r.longitude = 122.20;
    r.latitude = -47.37;
    r.calc.siderealTime = 1.8;
    // Point p holds 10p + 0.25, so each offset is distinct. Point 13 sits at 166 + 12*8 = 262 and
    // holds 130.25.
    for (int p = 1; p <= kPointCount; ++p) r.calc.point[p] = 10.0 * p + 0.25;
    // Odd retrograde entries are 1 and even ones 0, so neighbours differ.
    for (int p = 1; p <= kBodyCount; ++p) r.calc.retrograde[p] = static_cast<int16_t>(p % 2);
    return r;
}

TEST(ChartRecordCodecTest, FieldsSitAtTheirOffsets) {
    const ChartRecordBytes b = EncodeChartRecord(SampleRecord());
    EXPECT_EQ(std::memcmp(b.data() + 0, "Smith\0", 6), 0);
    EXPECT_EQ(std::memcmp(b.data() + 21, "Anna\0", 5), 0);
    EXPECT_EQ(std::memcmp(b.data() + 42, "test\0", 5), 0);
    EXPECT_EQ(GetFloat64(b.data() + 63), 23.5);
    EXPECT_EQ(b[71], 1);
    EXPECT_EQ(std::memcmp(b.data() + 72, "Seattle\0", 8), 0);
    EXPECT_EQ(b[106], 2);
    EXPECT_EQ(b[107], 3);
    EXPECT_EQ(GetInt16(b.data() + 108), 1);
    EXPECT_EQ(GetFloat64(b.data() + 110), 2448058.3958);
    EXPECT_EQ(GetInt16(b.data() + 118), 1);
    EXPECT_EQ(GetInt16(b.data() + 120), -206);
    // Date words: year, month, day, hour, minute, weekday.
    const int16_t expectedWords[] = {1990, 6, 15, 14, 30, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GetInt16(b.data() + 122 + 2 * i), expectedWords[i]);
    EXPECT_EQ(GetFloat64(b.data() + 134), 7.0);
    EXPECT_EQ(GetFloat64(b.data() + 142), 122.20);
    EXPECT_EQ(GetFloat64(b.data() + 150), -47.37);
    EXPECT_EQ(GetFloat64(b.data() + 158), 1.8);
    EXPECT_EQ(GetFloat64(b.data() + 166), 10.25);   // point 1
    EXPECT_EQ(GetFloat64(b.data() + 262), 130.25);  // point 13, cusp I
    EXPECT_EQ(GetFloat64(b.data() + 350), 240.25);  // point 24, cusp XII
    EXPECT_EQ(GetInt16(b.data() + 358), 1);         // retrograde 1
    EXPECT_EQ(GetInt16(b.data() + 380), 0);         // retrograde 12, the last two bytes
    // Multi-byte values are little-endian.
    EXPECT_EQ(b[122], 1990 & 0xFF);
    EXPECT_EQ(b[123], 1990 >> 8);
}

TEST(ChartRecordCodecTest, ArbitraryBytesRoundTripByteForByte) {
    // Random bytes stand in for a damaged or foreign record: NaN payloads, text without a
    // terminator and bytes after the terminator must all come back unchanged.
    std::mt19937 rng(12345);
    for (int trial = 0; trial < 50; ++trial) {
        ChartRecordBytes in{};
        for (auto& byte : in) byte = static_cast<unsigned char>(rng());
        const ChartRecordBytes out = EncodeChartRecord(DecodeChartRecord(in.data()));
        ASSERT_EQ(in, out) << "trial " << trial;
    }
}

TEST(ChartRecordCodecTest, TextBytesAfterTheTerminatorAreKept) {
    ChartRecordBytes in = EncodeChartRecord(SampleRecord());
    // The name "Li" is followed by leftover bytes after its terminator.
    std::memcpy(in.data() + 0, "Li\0old-name-rest", 16);
    std::memcpy(in.data() + 72, "Rome\0\xE9\xE8xyz", 10);
    const ChartRecord r = DecodeChartRecord(in.data());
    EXPECT_STREQ(r.name.data(), "Li");
    EXPECT_EQ(r.name[3], 'o');
    EXPECT_EQ(static_cast<unsigned char>(r.locality[5]), 0xE9);
    // The leftover bytes come back unchanged in the re-encoded record.
    EXPECT_EQ(EncodeChartRecord(r), in);
}

TEST(ChartRecordCodecTest, DecodeThenEncodeKeepsEveryField) {
    const ChartRecord original = SampleRecord();
    const ChartRecordBytes bytes = EncodeChartRecord(original);
    EXPECT_EQ(DecodeChartRecord(bytes.data()), original);
}

}  // namespace
}  // namespace velmora
