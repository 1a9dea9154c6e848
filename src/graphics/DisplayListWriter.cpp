/*
 * Turns each builder call into one drawing item appended at the end of the writer's display list,
 * so the list keeps the order of the calls. The 16-bit coordinates are widened into the items'
 * 32-bit fields.
 */
#include "graphics/DisplayListWriter.h"

#include <algorithm>
#include <string>

namespace velmora {

// Saturates rather than wraps: 40000 becomes 32767 and -50000 becomes -32768, so a point far off
// the scale stays on the far side of the graph.
int16_t ToGraphUnits(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

void DisplayListWriter::AddArc(int16_t x, int16_t y, uint16_t startAngle, uint16_t endAngle,
                               uint16_t radius) {
    list_.Append(ArcItem{x, y, startAngle, endAngle, radius});
}

void DisplayListWriter::AddCircle(int16_t x, int16_t y, uint16_t radius) {
    list_.Append(CircleItem{x, y, radius});
}

void DisplayListWriter::AddEllipseArc(int16_t x, int16_t y, uint16_t startAngle, uint16_t endAngle,
                                      uint16_t radiusX, uint16_t radiusY) {
    list_.Append(EllipseArcItem{x, y, startAngle, endAngle, radiusX, radiusY});
}

void DisplayListWriter::AddLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    list_.Append(LineItem{x1, y1, x2, y2});
}

// The item owns a copy of the text, so the caller's view need not outlive the call.
void DisplayListWriter::AddText(int16_t x, int16_t y, std::string_view text) {
    list_.Append(TextItem{x, y, std::string(text)});
}

void DisplayListWriter::AddPenColor(ColorRef color) { list_.Append(PenColorItem{color}); }

void DisplayListWriter::AddBrush(ColorRef color) { list_.Append(BrushItem{color}); }

void DisplayListWriter::AddTextColor(ColorRef color) { list_.Append(TextColorItem{color}); }

void DisplayListWriter::AddPenStyle(int32_t style, int32_t width) {
    list_.Append(PenStyleItem{style, width});
}

void DisplayListWriter::AddTextAlign(uint16_t flags) { list_.Append(TextAlignItem{flags}); }

void DisplayListWriter::AddFont(std::string_view face, uint16_t charSet, int16_t escapement,
                                uint16_t size) {
    list_.Append(FontItem{std::string(face), charSet, escapement, size});
}

}  // namespace velmora
