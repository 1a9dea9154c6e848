#pragma once

#include <array>
#include <cstddef>

#include "engine/ChartRecord.h"

namespace velmora {

// The chart record as stored in the chart file: 382 bytes, little-endian, fields back to
// back with no padding. The same layout is the unit of the chart file.
constexpr size_t kChartRecordSize = 382;

// Byte offsets of the fields inside a stored chart record.
constexpr size_t kNameOffset = 0;
constexpr size_t kNameSize = 21;
constexpr size_t kFirstNameOffset = 21;
constexpr size_t kFirstNameSize = 21;
constexpr size_t kRemarkOffset = 42;
constexpr size_t kRemarkSize = 21;
constexpr size_t kAyanamsaOffset = 63;
constexpr size_t kSiderealOffset = 71;
constexpr size_t kLocalityOffset = 72;
constexpr size_t kLocalitySize = 34;
constexpr size_t kWindowKindOffset = 106;
constexpr size_t kHouseSystemOffset = 107;
constexpr size_t kSexOffset = 108;
constexpr size_t kJulianDayOffset = 110;
constexpr size_t kCountryCodeOffset = 118;
constexpr size_t kAreaCodeOffset = 120;
constexpr size_t kBirthTimeOffset = 122;
constexpr size_t kDateTimeBlockSize = 12;
constexpr size_t kTimeShiftOffset = 134;
constexpr size_t kLongitudeOffset = 142;
constexpr size_t kLatitudeOffset = 150;
constexpr size_t kCalcOffset = 158;
constexpr size_t kChartCalcSize = 224;
constexpr size_t kSiderealTimeOffset = kCalcOffset;
constexpr size_t kPointOffset = 166;       // point 1 (8 bytes each, PointId 1..24)
constexpr size_t kRetrogradeOffset = 358;  // retrograde 1 (2 bytes each, PointId 1..12)

// Offset of point[p], PointId p in 1..24.
constexpr size_t PointOffset(int p) { return kPointOffset + 8 * static_cast<size_t>(p - 1); }
// Offset of retrograde[p], PointId p in 1..12.
constexpr size_t RetrogradeOffset(int p) {
    return kRetrogradeOffset + 2 * static_cast<size_t>(p - 1);
}

static_assert(kFirstNameOffset == kNameOffset + kNameSize);
static_assert(kRemarkOffset == kFirstNameOffset + kFirstNameSize);
static_assert(kAyanamsaOffset == kRemarkOffset + kRemarkSize);
static_assert(kSiderealOffset == kAyanamsaOffset + 8);
static_assert(kLocalityOffset == kSiderealOffset + 1);
static_assert(kWindowKindOffset == kLocalityOffset + kLocalitySize);
static_assert(kHouseSystemOffset == kWindowKindOffset + 1);
static_assert(kSexOffset == kHouseSystemOffset + 1);
static_assert(kJulianDayOffset == kSexOffset + 2);
static_assert(kCountryCodeOffset == kJulianDayOffset + 8);
static_assert(kAreaCodeOffset == kCountryCodeOffset + 2);
static_assert(kBirthTimeOffset == kAreaCodeOffset + 2);
static_assert(kTimeShiftOffset == kBirthTimeOffset + kDateTimeBlockSize);
static_assert(kLongitudeOffset == kTimeShiftOffset + 8);
static_assert(kLatitudeOffset == kLongitudeOffset + 8);
static_assert(kCalcOffset == kLatitudeOffset + 8);
static_assert(kPointOffset == kSiderealTimeOffset + 8);
static_assert(kRetrogradeOffset == PointOffset(kPointCount + 1));
static_assert(kChartCalcSize == 8 + 8 * kPointCount + 2 * kBodyCount);
static_assert(kChartRecordSize == kCalcOffset + kChartCalcSize);
static_assert(RetrogradeOffset(kBodyCount) + 2 == kChartRecordSize);
static_assert(sizeof(ChartRecord{}.name) == kNameSize);
static_assert(sizeof(ChartRecord{}.firstName) == kFirstNameSize);
static_assert(sizeof(ChartRecord{}.remark) == kRemarkSize);
static_assert(sizeof(ChartRecord{}.locality) == kLocalitySize);

using ChartRecordBytes = std::array<unsigned char, kChartRecordSize>;

// Writes every field of the record at its offset. Text fields are copied whole, bytes after
// the terminating NUL included, so decoding and encoding again gives the same bytes.
void EncodeChartRecord(const ChartRecord& record, unsigned char* out);
ChartRecordBytes EncodeChartRecord(const ChartRecord& record);

// Reads a record from kChartRecordSize bytes. Any bytes are accepted: the values are taken
// as stored, whatever they hold.
ChartRecord DecodeChartRecord(const unsigned char* in);

}  // namespace velmora
