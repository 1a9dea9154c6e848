/*
 * Implements a canvas that draws nothing and instead records each call as one text line holding
 * its name and arguments; Text returns these lines joined. The Select calls also keep the current
 * pen, brush or font and hand back the previous one, so a caller can put the earlier selection
 * back.
 */
#include "graphics/RecordingCanvas.h"

#include <cstdio>

namespace velmora {

namespace {

// Eight upper-case hex digits with leading zeros, so the value 255 prints as 000000FF.
std::string Hex(ColorRef color) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08X", color);
    return buffer;
}

}  // namespace

PenDescription RecordingCanvas::SelectPen(const PenDescription& pen) {
    // Only the pen's horizontal width appears in the line.
    lines_.push_back("SelectPen " + std::to_string(pen.style) + " " + std::to_string(pen.widthX) +
                     " " + Hex(pen.color));
    // The first call returns whatever pen_ held before any selection.
    const PenDescription previous = pen_;
    pen_ = pen;
    return previous;
}

ColorRef RecordingCanvas::SelectBrush(ColorRef solidColor) {
    lines_.push_back("SelectBrush " + Hex(solidColor));
    const ColorRef previous = brush_;
    brush_ = solidColor;
    return previous;
}

FontDescription RecordingCanvas::SelectFont(const FontDescription& font) {
    lines_.push_back("SelectFont \"" + std::string(font.Face()) + "\" " +
                     std::to_string(font.charSet) + " " + std::to_string(font.escapement) + " " +
                     std::to_string(font.height));
    const FontDescription previous = font_;
    font_ = font;
    return previous;
}

void RecordingCanvas::SetBkColor(ColorRef color) { lines_.push_back("SetBkColor " + Hex(color)); }

void RecordingCanvas::SetBkMode(int mode) { lines_.push_back("SetBkMode " + std::to_string(mode)); }

void RecordingCanvas::SetTextColor(ColorRef color) {
    lines_.push_back("SetTextColor " + Hex(color));
}

void RecordingCanvas::SetTextAlign(uint16_t flags) {
    lines_.push_back("SetTextAlign " + std::to_string(flags));
}

void RecordingCanvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart,
                          int xEnd, int yEnd) {
    lines_.push_back("Arc " + std::to_string(left) + " " + std::to_string(top) + " " +
                     std::to_string(right) + " " + std::to_string(bottom) + " " +
                     std::to_string(xStart) + " " + std::to_string(yStart) + " " +
                     std::to_string(xEnd) + " " + std::to_string(yEnd));
}

void RecordingCanvas::MoveTo(int x, int y) {
    lines_.push_back("MoveTo " + std::to_string(x) + " " + std::to_string(y));
}

void RecordingCanvas::LineTo(int x, int y) {
    lines_.push_back("LineTo " + std::to_string(x) + " " + std::to_string(y));
}

// The text goes between double quotes exactly as given, without escaping.
void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
    lines_.push_back("TextOut " + std::to_string(x) + " " + std::to_string(y) + " \"" +
                     std::string(text) + "\"");
}

std::string RecordingCanvas::Text() const {
    std::string all;
    // Every line, the last included, ends with a newline, and a canvas with no calls gives an
    // empty string.
    for (const std::string& line : lines_) all += line + "\n";
    return all;
}

}  // namespace velmora
