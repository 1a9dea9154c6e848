#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Aspects.h"
#include "engine/text/FixedText.h"
#include "settings/SideSettings.h"

// The settings record: every user setting of the program in one fixed-size record, which is
// also the whole content of an options file. The record is decoded into plain fields and
// encoded back by an explicit little-endian codec; fixed character arrays and the reserved
// bytes keep every byte, so a record read and written again is byte-identical.
namespace velmora {

// Stored size of the record in bytes.
constexpr std::size_t kOptionsSize = 1469;

// A colour reference: explicit RGB (red in the low byte, then green, blue, 0) or a palette
// index reference (the index in the low 16 bits and 1 in the high byte).
using ColorRef = uint32_t;
constexpr ColorRef PaletteIndex(uint16_t index) { return 0x01000000u | index; }

// A font description in the 16-bit Windows LOGFONT layout (50 bytes); all zero means the
// desktop's default font.
struct LogFont {
    int16_t height{0};
    int16_t width{0};
    int16_t escapement{0};
    int16_t orientation{0};
    int16_t weight{0};
    uint8_t italic{0};
    uint8_t underline{0};
    uint8_t strikeOut{0};
    uint8_t charSet{0};
    uint8_t outPrecision{0};
    uint8_t clipPrecision{0};
    uint8_t quality{0};
    uint8_t pitchAndFamily{0};
    std::array<char, 32> faceName{};

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Number of aspect kinds, graph colours and orb rows.
constexpr int kAspectKindCount = 10;
constexpr int kGraphColorCount = 28;
constexpr int kOrbRows = 13;  // PointId 1..13, the 13th row being the ascendant's
constexpr int kAnalysisFileCount = 8;
static_assert(kAspectKindCount == kAspectKinds);

// Margin units.
constexpr uint8_t kMarginPica = 0;
constexpr uint8_t kMarginCentimetre = 1;
constexpr uint8_t kMarginInch = 2;

struct Options {
    // Base paths (without ".ENG") of the analysis texts: birth chart, transits, compare to
    // day, compare two charts, solar revolution, progression, compare solar revolution,
    // compare progression.
    std::array<std::array<char, 80>, kAnalysisFileCount> analysisFiles{};
    std::array<char, 80> chartFileName{};  // chart file path without ".40e" / ".idx"
    std::array<char, 80> documentDir{};    // directory proposed by the export dialogs
    std::array<char, 80> dataDir{};        // directory of the dBASE tables, ending with "/"
    std::array<char, 5> documentExt{};     // extension of saved text documents, no dot
    ColorRef textColor{0};                 // colour of report text
    int16_t marginLeft{0};                 // page margins x 100, in marginUnit
    int16_t marginRight{0};
    int16_t marginTop{0};
    int16_t marginBottom{0};
    double graphZoom{0.0};  // zoom factor of the graphics
    // 0 background, 1 text, 2 base circles, 3 houses, 4..15 points 1..12,
    // 16..25 aspect kinds 1..10, 26 and 27 spare.
    std::array<ColorRef, kGraphColorCount> graphColors{};
    double defaultLongitude{0.0};  // degrees, positive west
    double defaultLatitude{0.0};   // degrees, positive north
    std::array<char, 21> defaultLocality{};
    int16_t defaultCountryCode{0};  // international dialling code
    int16_t defaultAreaCode{0};
    uint8_t dateOrder{0};                     // 0 month first, 1 day first
    uint8_t marginUnit{0};                    // 0 pica, 1 centimetre, 2 inch
    int16_t aspectKinds{0};                   // 5: kinds 1..5; 10: all kinds
    std::array<int16_t, 25> pointShown{};     // by PointId 1..24; index 0 unused and not stored
    std::array<int16_t, 25> pointAspected{};  // by PointId 1..24; index 0 unused and not stored
    std::array<int16_t, 6> transitAspects{};  // by kind 1..5; index 0 unused and not stored
    int16_t hideDegrees{0};
    // Orb in whole degrees of row r (PointId 1..13) and aspect kind k (1..10) at
    // orbs[r - 1][k - 1].
    std::array<std::array<uint8_t, kAspectKindCount>, kOrbRows> orbs{};
    uint8_t zodiac{0};       // 0 tropical, 1 sidereal
    uint8_t houseSystem{0};  // 0 Placidus, 1 Campanus, 2 Montroyal, 3 Equal
    int16_t useSymbols{0};
    int16_t startAtAries{0};
    int16_t printHeader{0};
    std::array<char, 101> footerText{};  // tabs separate its parts
    LogFont textFont;
    std::array<unsigned char, 10> reserved{};

    // Not part of the record: the side file's settings travel with the options so that every
    // computation sees the chosen ephemeris. Loading, opening or resetting the options file
    // leaves them as they are.
    SideSettings side;

    friend bool operator==(const Options&, const Options&) = default;

    // The values the program works with. A damaged file is used as stored, and saved back as
    // stored, but these readings keep damaged values from making the program misbehave.
    int AspectKindsInUse() const;     // aspectKinds limited to 0..10 (below 1 means none)
    uint8_t MarginUnitInUse() const;  // marginUnit, pica when outside 0..2
    double GraphZoomInUse() const;    // graphZoom, 1 when not finite or not positive
    int Orb(int row, int kind) const { return orbs[row - 1][kind - 1]; }
};

// The rest of the default page footer after "Velmora for Windows" and two tabs.
inline constexpr const char* kFooterContact = "The Velmora developers";

// The aspect settings of the options, with aspectKinds limited to the kinds that exist.
AspectSettings AspectSettingsOf(const Options& options);

// The date order the options ask for: kDayFirst when set to day first, otherwise kMonthFirst
// (a damaged record's unknown value reads month first).
int16_t DateOrderOf(const Options& options);

// Fills the whole record with the defaults. dataDir is currentDir with a trailing "/" (or
// "./" when that does not fit its field).
void SetDefaults(Options& options, std::string_view currentDir);
// The same, with the process's current directory.
void SetDefaults(Options& options);
// Fills graphColors with the default palette references.
void SetDefaultColors(Options& options);

}  // namespace velmora
