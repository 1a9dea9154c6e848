/*
 * Converts a chart record to and from its 382-byte stored form. Each field is written or read at
 * its fixed offset: numbers through the little-endian helpers, text arrays byte for byte, and
 * one-byte fields directly. Encoding and decoding walk the fields in the same order and offsets,
 * so a decoded record encodes back to the bytes it came from.
 */
#include "charts/ChartRecordCodec.h"

#include <algorithm>

#include "engine/text/LittleEndian.h"

namespace velmora {

namespace {

// Copies all N characters, including any after the terminating NUL, so no byte of the field is
// lost; out must have room for N bytes.
template <size_t N>
void PutText(unsigned char* out, const std::array<char, N>& text) {
    std::transform(text.begin(), text.end(), out,
                   [](char c) { return static_cast<unsigned char>(c); });
}

template <size_t N>
void GetText(const unsigned char* in, std::array<char, N>& text) {
    std::transform(in, in + N, text.begin(), [](unsigned char c) { return static_cast<char>(c); });
}

// Six int16 words at 2-byte steps fill the 12-byte block; the weekday is stored as given, not
// recomputed.
void PutDateTime(unsigned char* out, const DateTimeBlock& block) {
    PutInt16(out + 0, block.year);
    PutInt16(out + 2, block.month);
    PutInt16(out + 4, block.day);
    PutInt16(out + 6, block.hour);
    PutInt16(out + 8, block.minute);
    PutInt16(out + 10, block.weekday);
}

DateTimeBlock GetDateTime(const unsigned char* in) {
    DateTimeBlock block;
    block.year = GetInt16(in + 0);
    block.month = GetInt16(in + 2);
    block.day = GetInt16(in + 4);
    block.hour = GetInt16(in + 6);
    block.minute = GetInt16(in + 8);
    block.weekday = GetInt16(in + 10);
    return block;
}

}  // namespace

void EncodeChartRecord(const ChartRecord& record, unsigned char* out) {
    PutText(out + kNameOffset, record.name);
    PutText(out + kFirstNameOffset, record.firstName);
    PutText(out + kRemarkOffset, record.remark);
    PutFloat64(out + kAyanamsaOffset, record.ayanamsa);
    out[kSiderealOffset] = record.sidereal;
    PutText(out + kLocalityOffset, record.locality);
    out[kWindowKindOffset] = record.windowKind;
    out[kHouseSystemOffset] = record.houseSystem;
    PutInt16(out + kSexOffset, record.sex);
    PutFloat64(out + kJulianDayOffset, record.julianDay);
    PutInt16(out + kCountryCodeOffset, record.countryCode);
    PutInt16(out + kAreaCodeOffset, record.areaCode);
    PutDateTime(out + kBirthTimeOffset, record.birthTime);
    PutFloat64(out + kTimeShiftOffset, record.timeShift);
    PutFloat64(out + kLongitudeOffset, record.longitude);
    PutFloat64(out + kLatitudeOffset, record.latitude);
    PutFloat64(out + kSiderealTimeOffset, record.calc.siderealTime);
    // The point and retrograde arrays are indexed by PointId from 1, so the loops run
    // 1..kPointCount and 1..kBodyCount, matching PointOffset(p) and RetrogradeOffset(p); element 0
    // is not written.
    for (int p = 1; p <= kPointCount; ++p) {
        PutFloat64(out + PointOffset(p), record.calc.point[p]);
    }
    for (int p = 1; p <= kBodyCount; ++p) {
        PutInt16(out + RetrogradeOffset(p), record.calc.retrograde[p]);
    }
}

// The array starts zeroed, but the fields' offsets cover all 382 bytes back to back, so every byte
// is then overwritten.
ChartRecordBytes EncodeChartRecord(const ChartRecord& record) {
    ChartRecordBytes bytes{};
    EncodeChartRecord(record, bytes.data());
    return bytes;
}

// The caller must supply at least kChartRecordSize bytes. Element 0 of point and retrograde keeps
// ChartRecord's default, because the loops start at 1.
ChartRecord DecodeChartRecord(const unsigned char* in) {
    ChartRecord record;
    GetText(in + kNameOffset, record.name);
    GetText(in + kFirstNameOffset, record.firstName);
    GetText(in + kRemarkOffset, record.remark);
    record.ayanamsa = GetFloat64(in + kAyanamsaOffset);
    record.sidereal = in[kSiderealOffset];
    GetText(in + kLocalityOffset, record.locality);
    record.windowKind = in[kWindowKindOffset];
    record.houseSystem = in[kHouseSystemOffset];
    record.sex = GetInt16(in + kSexOffset);
    record.julianDay = GetFloat64(in + kJulianDayOffset);
    record.countryCode = GetInt16(in + kCountryCodeOffset);
    record.areaCode = GetInt16(in + kAreaCodeOffset);
    record.birthTime = GetDateTime(in + kBirthTimeOffset);
    record.timeShift = GetFloat64(in + kTimeShiftOffset);
    record.longitude = GetFloat64(in + kLongitudeOffset);
    record.latitude = GetFloat64(in + kLatitudeOffset);
    record.calc.siderealTime = GetFloat64(in + kSiderealTimeOffset);
    for (int p = 1; p <= kPointCount; ++p) {
        record.calc.point[p] = GetFloat64(in + PointOffset(p));
    }
    for (int p = 1; p <= kBodyCount; ++p) {
        record.calc.retrograde[p] = GetInt16(in + RetrogradeOffset(p));
    }
    return record;
}

}  // namespace velmora
