#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ChartRecord.h"
#include "settings/Options.h"

// The rules of the settings dialogs that need no screen: the orb grid, how the zoom, orb and
// margin fields are shown and read back, the margin unit conversion and the default locality
// that the locality dialog edits through a scratch chart record.
namespace velmora {

// Puts the text and its terminator into a fixed field, cut to N - 1 bytes, the way a text is
// copied in place: the bytes after the terminator keep what the field held before.
template <std::size_t N>
void StoreText(std::array<char, N>& field, std::string_view text) {
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    for (std::size_t i = 0; i < length; ++i) field[i] = text[i];
    field[length] = '\0';
}

// Orb grid: one field per aspect kind 1..10 and point 1..13, placed in the dialog's client area.
constexpr int kOrbFieldCount = kAspectKindCount * kOrbRows;
constexpr int kOrbFieldLimit = 2;  // characters typed and read
constexpr int kOrbMinimum = 0;
constexpr int kOrbMaximum = 20;

struct OrbField {
    int id{0};     // control id 20 * kind + point + 100
    int kind{0};   // aspect kind 1..10, the column
    int point{0};  // PointId 1..13, the row
    int x{0};      // pixels of the client area
    int y{0};
    int width{32};
    int height{24};
};

OrbField OrbFieldOf(int kind, int point);
// All 130 fields, aspect kind by aspect kind, each from point 1 to 13.
std::array<OrbField, kOrbFieldCount> OrbFields();

// Two-line column titles of the orb grid, kinds 1..10 ("Conjun\nction" ...).
std::string OrbColumnTitle(int kind);

// The orb an orb field holds: its first two characters by the number rule (0 when they are not
// an integer).
int ReadOrb(std::string_view text);
// True when the text may be kept: empty, or an integer (digits after an optional minus) within
// the range.
bool IsInRange(std::string_view text, long minimum, long maximum);
// The refusal of a field whose value lies outside its range, with its caption.
std::string RangeMessage(long minimum, long maximum);  // "Value is not in the range 0 to 20."
inline constexpr const char* kRangeCaption = "Validator";

// Zoom: shown with 2 decimals in 4 characters; read from its first 5 characters by the number
// rule, 0 (unreadable text included) meaning the normal size 1.0.
constexpr int kZoomReadLimit = 5;
std::string ShowZoom(double zoom);
double ReadZoom(std::string_view text);

// Margins are stored x 100 in the margin unit. A margin field shows the value / 100 with 2
// decimals; its first 5 characters are read as a decimal number, x 100, rounded to the nearest
// (half to even) and held within the stored 16-bit range.
constexpr int kMarginFieldWidth = 5;
constexpr int kMarginDecimals = 2;
int16_t ReadMargin(std::string_view text);

// Factor turning a margin in unit `from` into unit `to` (0 pica, 1 cm, 2 inch). The table is
// not symmetric: pica to cm and back turns 800 into 203 and then 792. A unit outside 0..2 counts
// as pica.
double MarginFactor(int from, int to);
int16_t ConvertMargin(int16_t margin, int from, int to);
// When marginUnit differs from oldUnit, converts the four margins from oldUnit to marginUnit.
void ConvertMargins(Options& options, int oldUnit);

// Page footer: up to 143 characters can be typed, the first 99 are kept.
constexpr int kFooterTypingLimit = 143;
constexpr int kFooterKept = 99;
std::string FooterOf(std::string_view typed);

// The locality field takes up to 29 characters.
constexpr int kLocalityFieldLimit = 29;
// A zeroed chart record holding the default locality of the options.
ChartRecord LocalityScratch(const Options& options);
// The default locality taken back from the scratch record, the name cut to 20 characters.
void TakeLocality(Options& options, const ChartRecord& scratch);

// An analysis file chosen in the file dialog is stored without its extension ".ENG" (any
// case); a path without that extension is stored whole.
std::string AnalysisBaseName(std::string_view path);

// List texts: the 26 editable graph colours and the 8 analysis kinds, in the stored order.
constexpr int kEditableGraphColors = 26;
std::array<std::string, kEditableGraphColors> GraphColorNames();
std::string_view AnalysisKindName(int kind);  // 0 "Birth chart" .. 7 "Compare progression"

}  // namespace velmora
