#pragma once

#include <string>
#include <vector>

#include "graphics/DisplayList.h"

namespace velmora {

// One drawing item as a text line, fields separated by one blank, in graph units:
// "Arc x y startAngle endAngle radius", "Circle x y radius",
// "EllipseArc x y startAngle endAngle radiusX radiusY", "Line x1 y1 x2 y2", "Text x y TEXT",
// "PenColor 0xHHHHHHHH", "Brush 0xHHHHHHHH", "TextColor 0xHHHHHHHH", "PenStyle style width",
// "TextAlign flags", "Font charSet escapement size FACE". Texts stay 8-bit as the item holds
// them; the colour is the reference as stored.
std::string DisplayItemLine(const DrawItem& item);

// The lines of every item in build order.
std::vector<std::string> DisplayListLines(const DisplayList& list);

}  // namespace velmora
