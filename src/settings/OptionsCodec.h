/*
 * Fixes the byte offset of each field of the settings record and the sizes of its character
 * fields. Each offset is the one before it plus that field's size. The static_asserts check this
 * chain from the first field up to kOptionsSize, and check the character arrays' sizes against
 * Options. A size change that would move a field therefore fails to compile instead of shifting
 * the file layout.
 */
#pragma once

#include <array>
#include <cstddef>

#include "settings/Options.h"

// The stored layout of the settings record: 1469 bytes, little-endian, no padding.
namespace velmora {

namespace options_layout {
// Eight analysis paths of 80 bytes each fill bytes 0..639.
constexpr std::size_t kAnalysisFiles = 0;
constexpr std::size_t kAnalysisFileSize = 80;
constexpr std::size_t kChartFileName = 640;
constexpr std::size_t kDocumentDir = 720;
constexpr std::size_t kDataDir = 800;
constexpr std::size_t kPathSize = 80;
// documentExt takes 5 bytes, so the text colour starts at the odd offset 885; with no padding, the
// numbers after it are unaligned.
constexpr std::size_t kDocumentExt = 880;
constexpr std::size_t kDocumentExtSize = 5;
constexpr std::size_t kTextColor = 885;
constexpr std::size_t kMarginLeft = 889;
constexpr std::size_t kMarginRight = 891;
constexpr std::size_t kMarginTop = 893;
constexpr std::size_t kMarginBottom = 895;
// An 8-byte double at bytes 897..904.
constexpr std::size_t kGraphZoom = 897;
// 28 colours of 4 bytes each, bytes 905..1016.
constexpr std::size_t kGraphColors = 905;
constexpr std::size_t kDefaultLongitude = 1017;
constexpr std::size_t kDefaultLatitude = 1025;
constexpr std::size_t kDefaultLocality = 1033;
constexpr std::size_t kDefaultLocalitySize = 21;
constexpr std::size_t kDefaultCountryCode = 1054;
constexpr std::size_t kDefaultAreaCode = 1056;
constexpr std::size_t kDateOrder = 1058;
constexpr std::size_t kMarginUnit = 1059;
constexpr std::size_t kAspectKindsField = 1060;  // the aspectKinds field
// Index 0 of the table is not stored, so 24 entries take 48 bytes.
constexpr std::size_t kPointShown = 1062;        // PointId 1..24, 2 bytes each
constexpr std::size_t kPointAspected = 1110;     // PointId 1..24, 2 bytes each
// Five entries, bytes 1158..1167.
constexpr std::size_t kTransitAspects = 1158;    // kinds 1..5, 2 bytes each
constexpr std::size_t kHideDegrees = 1168;
// Row r and kind k sit at 1170 + 10 * (r - 1) + (k - 1).
constexpr std::size_t kOrbs = 1170;  // 13 rows of 10 bytes
constexpr std::size_t kZodiac = 1300;
constexpr std::size_t kHouseSystem = 1301;
constexpr std::size_t kUseSymbols = 1302;
constexpr std::size_t kStartAtAries = 1304;
constexpr std::size_t kPrintHeader = 1306;
constexpr std::size_t kFooterText = 1308;
constexpr std::size_t kFooterTextSize = 101;
// The 16-bit LOGFONT layout that PutLogFont and GetLogFont use.
constexpr std::size_t kTextFont = 1409;
constexpr std::size_t kLogFontSize = 50;
constexpr std::size_t kReserved = 1459;
constexpr std::size_t kReservedSize = 10;

// Offset of the orb of row r (PointId 1..13) and aspect kind k (1..10).
constexpr std::size_t OrbOffset(int row, int kind) {
    // Row 13 and kind 10 give 1170 + 120 + 9 = 1299, the last orb byte before kZodiac at 1300.
    return kOrbs + 10 * static_cast<std::size_t>(row - 1) + static_cast<std::size_t>(kind - 1);
}

// Together these asserts place every field directly after the previous one, so each byte of the
// record belongs to exactly one field.
static_assert(kChartFileName == kAnalysisFiles + kAnalysisFileCount * kAnalysisFileSize);
static_assert(kDocumentDir == kChartFileName + kPathSize);
static_assert(kDataDir == kDocumentDir + kPathSize);
static_assert(kDocumentExt == kDataDir + kPathSize);
static_assert(kTextColor == kDocumentExt + kDocumentExtSize);
static_assert(kMarginLeft == kTextColor + 4);
static_assert(kMarginRight == kMarginLeft + 2);
static_assert(kMarginTop == kMarginRight + 2);
static_assert(kMarginBottom == kMarginTop + 2);
static_assert(kGraphZoom == kMarginBottom + 2);
static_assert(kGraphColors == kGraphZoom + 8);
static_assert(kDefaultLongitude == kGraphColors + 4 * kGraphColorCount);
static_assert(kDefaultLatitude == kDefaultLongitude + 8);
static_assert(kDefaultLocality == kDefaultLatitude + 8);
static_assert(kDefaultCountryCode == kDefaultLocality + kDefaultLocalitySize);
static_assert(kDefaultAreaCode == kDefaultCountryCode + 2);
static_assert(kDateOrder == kDefaultAreaCode + 2);
static_assert(kMarginUnit == kDateOrder + 1);
static_assert(kAspectKindsField == kMarginUnit + 1);
static_assert(kPointShown == kAspectKindsField + 2);
static_assert(kPointAspected == kPointShown + 2 * 24);
static_assert(kTransitAspects == kPointAspected + 2 * 24);
static_assert(kHideDegrees == kTransitAspects + 2 * 5);
static_assert(kOrbs == kHideDegrees + 2);
static_assert(kZodiac == kOrbs + kOrbRows * kAspectKindCount);
static_assert(kHouseSystem == kZodiac + 1);
static_assert(kUseSymbols == kHouseSystem + 1);
static_assert(kStartAtAries == kUseSymbols + 2);
static_assert(kPrintHeader == kStartAtAries + 2);
static_assert(kFooterText == kPrintHeader + 2);
static_assert(kTextFont == kFooterText + kFooterTextSize);
static_assert(kReserved == kTextFont + kLogFontSize);
// The chain closes at 1459 + 10 = 1469, the stored size of the record.
static_assert(kOptionsSize == kReserved + kReservedSize);
static_assert(kLogFontSize == 5 * 2 + 8 + 32);
// PutChars and GetChars move exactly the array's size, so these sizes must equal the stored field
// sizes or neighbouring fields would be overwritten or misread.
static_assert(sizeof(Options{}.footerText) == kFooterTextSize);
static_assert(sizeof(Options{}.defaultLocality) == kDefaultLocalitySize);
static_assert(sizeof(Options{}.documentExt) == kDocumentExtSize);
static_assert(sizeof(Options{}.reserved) == kReservedSize);
}  // namespace options_layout

using OptionsBytes = std::array<unsigned char, kOptionsSize>;

// Writes every field at its offset; character fields and the reserved bytes are copied whole.
OptionsBytes EncodeOptions(const Options& options);

// Reads a record from kOptionsSize bytes, taking every value as stored.
Options DecodeOptions(const unsigned char* bytes);

}  // namespace velmora
