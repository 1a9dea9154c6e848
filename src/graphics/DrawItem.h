#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "graphics/Canvas.h"

namespace velmora {

// The eleven kinds of drawing items. Positions are graph units (the square 0..10000, x to
// the right, y downwards), angles whole degrees counter-clockwise from 3 o'clock.

struct ArcItem {  // circular arc, counter-clockwise from startAngle to endAngle
    int32_t x{0};
    int32_t y{0};
    uint16_t startAngle{0};
    uint16_t endAngle{0};
    uint16_t radius{0};
};

struct CircleItem {  // closed outline, an ellipse when the two scales differ
    int32_t x{0};
    int32_t y{0};
    uint16_t radius{0};
};

struct EllipseArcItem {
    int32_t x{0};
    int32_t y{0};
    uint16_t startAngle{0};
    uint16_t endAngle{0};
    uint16_t radiusX{0};
    uint16_t radiusY{0};
};

struct LineItem {
    int32_t x1{0};
    int32_t y1{0};
    int32_t x2{0};
    int32_t y2{0};
};

struct TextItem {
    int32_t x{0};
    int32_t y{0};
    std::string text;  // 8-bit text
};

struct PenColorItem {  // keeps the pen's style and width, changes its colour
    ColorRef color{kBlack};
};

struct BrushItem {  // solid brush and background colour
    ColorRef color{kBlack};
};

struct TextColorItem {
    ColorRef color{kBlack};
};

struct PenStyleItem {  // keeps the pen's colour, changes its style and width
    int32_t style{0};
    int32_t width{0};
};

struct TextAlignItem {
    uint16_t flags{0};
};

struct FontItem {
    std::string face;
    uint16_t charSet{0};
    int16_t escapement{0};  // tenths of a degree
    uint16_t size{0};       // height in graph units, scaled by the mean scale
};

using DrawItem = std::variant<ArcItem, CircleItem, EllipseArcItem, LineItem, TextItem, PenColorItem,
                              BrushItem, TextColorItem, PenStyleItem, TextAlignItem, FontItem>;

}  // namespace velmora
