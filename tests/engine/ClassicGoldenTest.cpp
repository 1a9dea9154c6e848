#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/ChartEngine.h"

namespace velmora {
namespace {

// FNV-1a over the exact bits of every computed field.
class BitHash {
public:
    void Add(uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (bits >> (8 * i)) & 0xff;
            hash_ *= 0x100000001b3ULL;
        }
    }
    void Add(double value) { Add(std::bit_cast<uint64_t>(value)); }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_{0xcbf29ce484222325ULL};
};

// A fixed pseudo-random sequence, so the charts are the same on every run.
class Lcg {
public:
    uint32_t Next(uint32_t range) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state_ >> 33) % range;
    }

private:
    uint64_t state_{20240601};
};

// The classic chart of several thousand generated births, reduced to one checksum. The value
// was taken from the engine before it was made faster; any change of a single output bit of
// any chart changes it. Births cover 1600..2399 and a few damaged far years, both zodiacs,
// all four house systems, latitudes within 66 degrees and the whole range of time shifts.
TEST(ClassicGoldenTest, ThousandsOfChartsKeepEveryBit) {
    Lcg random;
    BitHash hash;
    for (int i = 0; i < 4000; ++i) {
        ChartRecord record;
        const bool farYear = i % 97 == 0;
        record.birthTime.year =
            static_cast<int16_t>(farYear ? 3000 + random.Next(20000) : 1600 + random.Next(800));
        record.birthTime.month = static_cast<int16_t>(1 + random.Next(12));
        record.birthTime.day = static_cast<int16_t>(1 + random.Next(28));
        record.birthTime.hour = static_cast<int16_t>(random.Next(24));
        record.birthTime.minute = static_cast<int16_t>(random.Next(60));
        record.timeShift = static_cast<int>(random.Next(25)) - 12 + random.Next(4) * 0.15;
        record.latitude = (static_cast<int>(random.Next(13200)) - 6600) / 100.0;
        record.longitude = (static_cast<int>(random.Next(36000)) - 18000) / 100.0;
        record.houseSystem = static_cast<uint8_t>(random.Next(4));
        record.sidereal = static_cast<uint8_t>(random.Next(2));
        ComputeChart(record);
        hash.Add(record.julianDay);
        hash.Add(record.ayanamsa);
        hash.Add(static_cast<uint64_t>(record.birthTime.weekday));
        hash.Add(record.calc.siderealTime);
        for (double point : record.calc.point) hash.Add(point);
        for (int16_t flag : record.calc.retrograde) hash.Add(static_cast<uint64_t>(flag));
    }
    EXPECT_EQ(hash.value(), 0x1f9fea6bf69da82fULL);
}

}  // namespace
}  // namespace velmora
