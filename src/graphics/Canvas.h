#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

// A colour reference as stored in the options: either an explicit colour (red in the lowest
// byte, then green, then blue, high byte 0) or a palette index reference (index in the low
// 16 bits, high byte 1).
using ColorRef = uint32_t;

constexpr ColorRef kBlack = 0x00000000;
constexpr ColorRef kWhite = 0x00FFFFFF;

// Pen styles of the drawing interface.
enum PenStyle : uint16_t {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
};

// Background modes: how the space between the strokes of a text is filled.
enum BackgroundMode : int {
    kTransparent = 1,
    kOpaque = 2,
};

// Text alignment flags: the horizontal part is one of left, right or centre, the vertical
// part one of top, bottom or baseline; the reference point of a text is where they meet.
enum TextAlignFlags : uint16_t {
    kAlignLeft = 0,
    kAlignRight = 2,
    kAlignCenter = 6,
    kAlignTop = 0,
    kAlignBottom = 8,
    kAlignBaseline = 24,
};
constexpr uint16_t kHorizontalAlignMask = 6;
constexpr uint16_t kVerticalAlignMask = 24;

// The logical pen: style, width (device units; 0 and 1 both mean one pixel) and colour.
struct PenDescription {
    uint16_t style{kPenSolid};
    int16_t widthX{1};
    int16_t widthY{0};
    ColorRef color{kBlack};

    friend bool operator==(const PenDescription&, const PenDescription&) = default;
};

// The logical font, field for field the 50-byte font record of the options. A positive
// height is the height of the character cell, a negative one the height of the characters
// without internal leading, 0 the device's default size; all in device units.
struct FontDescription {
    int16_t height{0};
    int16_t width{0};
    int16_t escapement{0};  // tenths of a degree, counter-clockwise
    int16_t orientation{0};
    int16_t weight{0};  // 400 normal, 700 bold, 0 default
    uint8_t italic{0};
    uint8_t underline{0};
    uint8_t strikeOut{0};
    uint8_t charSet{0};  // 0 ANSI, 2 symbol
    uint8_t outPrecision{0};
    uint8_t clipPrecision{0};
    uint8_t quality{0};
    uint8_t pitchAndFamily{0};
    std::array<char, 32> faceName{};  // NUL-terminated

    std::string_view Face() const;
    void SetFace(std::string_view face);  // cut to 31 characters

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// The drawing vocabulary a display list needs, in device units (x right, y down). Pens,
// brushes and fonts are handed over by value: selecting one returns the one it replaced,
// so a caller can put the device back as it found it and nothing is left to delete.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual PenDescription SelectPen(const PenDescription& pen) = 0;
    virtual ColorRef SelectBrush(ColorRef solidColor) = 0;  // solid brushes only
    virtual FontDescription SelectFont(const FontDescription& font) = 0;

    virtual void SetBkColor(ColorRef color) = 0;
    virtual void SetBkMode(int mode) = 0;
    virtual void SetTextColor(ColorRef color) = 0;
    virtual void SetTextAlign(uint16_t flags) = 0;

    // Elliptic arc over the box (left, top)..(right, bottom), counter-clockwise from where
    // the ray from the box centre through (xStart, yStart) meets the ellipse to where the ray
    // through (xEnd, yEnd) does; a whole outline when both rays coincide.
    virtual void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                     int yEnd) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Text in the core's 8-bit character set, placed by the current text alignment.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
};

}  // namespace velmora
