/*
 * Turns drawing items into text lines. A visitor chooses each line's kind word and fields by item
 * type, a variadic helper joins the numbers with single blanks, and the list function maps the
 * items in order.
 */
#include "cli/DisplayListText.h"

#include <cstdio>
#include <string>

namespace velmora {

namespace {

// Prints 0x and then eight upper-case hexadecimal digits, zero-padded: 255 gives "0x000000FF". The
// 16-byte buffer holds those ten characters and the terminator.
std::string Color(ColorRef color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(color));
    return text;
}

template <typename... Numbers>
std::string Fields(const char* kind, Numbers... numbers) {
    std::string line = kind;
    ((line += ' ', line += std::to_string(numbers)), ...);
    return line;
}

// There is one overload for each alternative of DrawItem, and std::visit needs every alternative
// covered. A new item type must get an overload here before this compiles.
struct LineOf {
    std::string operator()(const ArcItem& a) const {
        return Fields("Arc", a.x, a.y, a.startAngle, a.endAngle, a.radius);
    }
    std::string operator()(const CircleItem& c) const {
        return Fields("Circle", c.x, c.y, c.radius);
    }
    std::string operator()(const EllipseArcItem& e) const {
        return Fields("EllipseArc", e.x, e.y, e.startAngle, e.endAngle, e.radiusX, e.radiusY);
    }
    std::string operator()(const LineItem& l) const {
        return Fields("Line", l.x1, l.y1, l.x2, l.y2);
    }
    std::string operator()(const TextItem& t) const {
        // The text goes after the coordinates unchanged and may contain blanks, so it is the rest
        // of the line.
        return Fields("Text", t.x, t.y) + ' ' + t.text;
    }
    std::string operator()(const PenColorItem& p) const { return "PenColor " + Color(p.color); }
    std::string operator()(const BrushItem& b) const { return "Brush " + Color(b.color); }
    std::string operator()(const TextColorItem& t) const { return "TextColor " + Color(t.color); }
    std::string operator()(const PenStyleItem& p) const {
        return Fields("PenStyle", p.style, p.width);
    }
    std::string operator()(const TextAlignItem& t) const { return Fields("TextAlign", t.flags); }
    std::string operator()(const FontItem& f) const {
        return Fields("Font", f.charSet, f.escapement, f.size) + ' ' + f.face;
    }
};

}  // namespace

std::string DisplayItemLine(const DrawItem& item) { return std::visit(LineOf{}, item); }

std::vector<std::string> DisplayListLines(const DisplayList& list) {
    std::vector<std::string> lines;
    // Reserving the item count means the vector never grows while filling.
    lines.reserve(list.Size());
    for (const DrawItem& item : list.Items()) lines.push_back(DisplayItemLine(item));
    return lines;
}

}  // namespace velmora
