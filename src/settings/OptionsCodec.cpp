/*
 * Converts the settings record to and from its stored bytes. EncodeOptions and DecodeOptions visit
 * the fields in the same order, each at its options_layout offset. Numbers go through the
 * little-endian helpers, and character arrays, single-byte fields and reserved bytes are copied as
 * bytes. No value is checked or limited on the way, so a record decoded and encoded again gives
 * back the same bytes. The checked readings are left to Options.
 */
#include "settings/OptionsCodec.h"

#include <algorithm>

#include "engine/text/LittleEndian.h"

namespace velmora {

namespace {

using namespace options_layout;

template <std::size_t N>
void PutChars(unsigned char* out, const std::array<char, N>& field) {
    // Copies all N characters, including any after a terminator, so leftover bytes in a field
    // survive a round trip.
    std::transform(field.begin(), field.end(), out,
                   [](char c) { return static_cast<unsigned char>(c); });
}

template <std::size_t N>
void GetChars(const unsigned char* in, std::array<char, N>& field) {
    // Fills the whole field from the input as it stands; no terminator is added to a field whose
    // stored bytes hold no zero.
    std::transform(in, in + N, field.begin(), [](unsigned char c) { return static_cast<char>(c); });
}

// Int16 entries 1..count of a table indexed from 1.
template <std::size_t N>
void PutInt16Table(unsigned char* out, const std::array<int16_t, N>& table) {
    // Entry i goes to byte 2 * (i - 1), so a 25-entry table writes entries 1..24 into 48 bytes and
    // skips index 0.
    for (std::size_t i = 1; i < N; ++i) PutInt16(out + 2 * (i - 1), table[i]);
}

template <std::size_t N>
void GetInt16Table(const unsigned char* in, std::array<int16_t, N>& table) {
    // Index 0 has no stored bytes, so it is set to 0 rather than left as it was.
    table[0] = 0;
    for (std::size_t i = 1; i < N; ++i) table[i] = GetInt16(in + 2 * (i - 1));
}

void PutLogFont(unsigned char* out, const LogFont& font) {
    // The 50-byte font layout: five int16 values at 0..9, eight single bytes at 10..17, and the
    // 32-character face name at 18..49.
    PutInt16(out + 0, font.height);
    PutInt16(out + 2, font.width);
    PutInt16(out + 4, font.escapement);
    PutInt16(out + 6, font.orientation);
    PutInt16(out + 8, font.weight);
    out[10] = font.italic;
    out[11] = font.underline;
    out[12] = font.strikeOut;
    out[13] = font.charSet;
    out[14] = font.outPrecision;
    out[15] = font.clipPrecision;
    out[16] = font.quality;
    out[17] = font.pitchAndFamily;
    PutChars(out + 18, font.faceName);
}

LogFont GetLogFont(const unsigned char* in) {
    LogFont font;
    font.height = GetInt16(in + 0);
    font.width = GetInt16(in + 2);
    font.escapement = GetInt16(in + 4);
    font.orientation = GetInt16(in + 6);
    font.weight = GetInt16(in + 8);
    // The single-byte members are read at the same offsets that PutLogFont writes them to.
    font.italic = in[10];
    font.underline = in[11];
    font.strikeOut = in[12];
    font.charSet = in[13];
    font.outPrecision = in[14];
    font.clipPrecision = in[15];
    font.quality = in[16];
    font.pitchAndFamily = in[17];
    GetChars(in + 18, font.faceName);
    return font;
}

}  // namespace

OptionsBytes EncodeOptions(const Options& o) {
    // Zero-filled first, although the field writes below cover every byte from 0 to 1468.
    OptionsBytes bytes{};
    unsigned char* out = bytes.data();
    for (int i = 0; i < kAnalysisFileCount; ++i) {
        // Slot i starts at 80 * i, so slot 1 is at 80 and slot 7 at 560.
        PutChars(out + kAnalysisFiles + kAnalysisFileSize * i, o.analysisFiles[i]);
    }
    PutChars(out + kChartFileName, o.chartFileName);
    PutChars(out + kDocumentDir, o.documentDir);
    PutChars(out + kDataDir, o.dataDir);
    PutChars(out + kDocumentExt, o.documentExt);
    PutUint32(out + kTextColor, o.textColor);
    PutInt16(out + kMarginLeft, o.marginLeft);
    PutInt16(out + kMarginRight, o.marginRight);
    PutInt16(out + kMarginTop, o.marginTop);
    PutInt16(out + kMarginBottom, o.marginBottom);
    // graphZoom is written as stored, not through GraphZoomInUse, so the file keeps exactly what
    // was read or set.
    PutFloat64(out + kGraphZoom, o.graphZoom);
    for (int i = 0; i < kGraphColorCount; ++i)
        PutUint32(out + kGraphColors + 4 * i, o.graphColors[i]);
    PutFloat64(out + kDefaultLongitude, o.defaultLongitude);
    PutFloat64(out + kDefaultLatitude, o.defaultLatitude);
    PutChars(out + kDefaultLocality, o.defaultLocality);
    PutInt16(out + kDefaultCountryCode, o.defaultCountryCode);
    PutInt16(out + kDefaultAreaCode, o.defaultAreaCode);
    // dateOrder and marginUnit are written raw, so an out-of-range value stays out of range in the
    // file.
    out[kDateOrder] = o.dateOrder;
    out[kMarginUnit] = o.marginUnit;
    PutInt16(out + kAspectKindsField, o.aspectKinds);
    PutInt16Table(out + kPointShown, o.pointShown);
    PutInt16Table(out + kPointAspected, o.pointAspected);
    PutInt16Table(out + kTransitAspects, o.transitAspects);
    PutInt16(out + kHideDegrees, o.hideDegrees);
    for (int r = 1; r <= kOrbRows; ++r) {
        // For example, row 2 and kind 3 go to 1170 + 10 + 2 = 1182.
        for (int k = 1; k <= kAspectKindCount; ++k) out[OrbOffset(r, k)] = o.orbs[r - 1][k - 1];
    }
    out[kZodiac] = o.zodiac;
    out[kHouseSystem] = o.houseSystem;
    PutInt16(out + kUseSymbols, o.useSymbols);
    PutInt16(out + kStartAtAries, o.startAtAries);
    PutInt16(out + kPrintHeader, o.printHeader);
    PutChars(out + kFooterText, o.footerText);
    PutLogFont(out + kTextFont, o.textFont);
    // The 10 reserved bytes are copied unchanged, keeping whatever a read file carried there.
    std::copy(o.reserved.begin(), o.reserved.end(), out + kReserved);
    return bytes;
}

Options DecodeOptions(const unsigned char* in) {
    // Every record field is overwritten below; side, which has no stored bytes, keeps its
    // default-constructed value.
    Options o;
    for (int i = 0; i < kAnalysisFileCount; ++i) {
        GetChars(in + kAnalysisFiles + kAnalysisFileSize * i, o.analysisFiles[i]);
    }
    GetChars(in + kChartFileName, o.chartFileName);
    GetChars(in + kDocumentDir, o.documentDir);
    GetChars(in + kDataDir, o.dataDir);
    GetChars(in + kDocumentExt, o.documentExt);
    o.textColor = GetUint32(in + kTextColor);
    o.marginLeft = GetInt16(in + kMarginLeft);
    o.marginRight = GetInt16(in + kMarginRight);
    o.marginTop = GetInt16(in + kMarginTop);
    o.marginBottom = GetInt16(in + kMarginBottom);
    o.graphZoom = GetFloat64(in + kGraphZoom);
    for (int i = 0; i < kGraphColorCount; ++i)
        o.graphColors[i] = GetUint32(in + kGraphColors + 4 * i);
    o.defaultLongitude = GetFloat64(in + kDefaultLongitude);
    o.defaultLatitude = GetFloat64(in + kDefaultLatitude);
    GetChars(in + kDefaultLocality, o.defaultLocality);
    o.defaultCountryCode = GetInt16(in + kDefaultCountryCode);
    o.defaultAreaCode = GetInt16(in + kDefaultAreaCode);
    o.dateOrder = in[kDateOrder];
    o.marginUnit = in[kMarginUnit];
    // aspectKinds is taken as stored, so a damaged value such as 40 stays 40 here and only
    // AspectKindsInUse limits it.
    o.aspectKinds = GetInt16(in + kAspectKindsField);
    GetInt16Table(in + kPointShown, o.pointShown);
    GetInt16Table(in + kPointAspected, o.pointAspected);
    GetInt16Table(in + kTransitAspects, o.transitAspects);
    o.hideDegrees = GetInt16(in + kHideDegrees);
    for (int r = 1; r <= kOrbRows; ++r) {
        for (int k = 1; k <= kAspectKindCount; ++k) o.orbs[r - 1][k - 1] = in[OrbOffset(r, k)];
    }
    o.zodiac = in[kZodiac];
    o.houseSystem = in[kHouseSystem];
    o.useSymbols = GetInt16(in + kUseSymbols);
    o.startAtAries = GetInt16(in + kStartAtAries);
    o.printHeader = GetInt16(in + kPrintHeader);
    GetChars(in + kFooterText, o.footerText);
    o.textFont = GetLogFont(in + kTextFont);
    // kReservedSize equals the size of reserved by a static_assert, so the copy fills the array
    // exactly.
    std::copy(in + kReserved, in + kReserved + kReservedSize, o.reserved.begin());
    return o;
}

}  // namespace velmora
