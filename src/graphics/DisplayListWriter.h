#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/DisplayList.h"

namespace velmora {

// A graph coordinate as the writer receives it: a 16-bit value. Builders convert with this
// so a huge zoom saturates instead of wrapping around.
int16_t ToGraphUnits(int value);

// Appends items to one display list during a build; each operation appends exactly one
// item. Pen and font items refer to the pen and font descriptions of whatever replay
// draws the list, which is always the replay of the graph that owns it.
class DisplayListWriter {
public:
    explicit DisplayListWriter(DisplayList& list) : list_(list) {}

    void AddArc(int16_t x, int16_t y, uint16_t startAngle, uint16_t endAngle, uint16_t radius);
    void AddCircle(int16_t x, int16_t y, uint16_t radius);
    void AddEllipseArc(int16_t x, int16_t y, uint16_t startAngle, uint16_t endAngle,
                       uint16_t radiusX, uint16_t radiusY);
    void AddLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void AddText(int16_t x, int16_t y, std::string_view text);
    void AddPenColor(ColorRef color);
    void AddBrush(ColorRef color);
    void AddTextColor(ColorRef color);
    void AddPenStyle(int32_t style, int32_t width);
    void AddTextAlign(uint16_t flags);
    void AddFont(std::string_view face, uint16_t charSet, int16_t escapement, uint16_t size);

private:
    DisplayList& list_;
};

}  // namespace velmora
