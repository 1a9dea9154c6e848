#pragma once

#include <string>
#include <vector>

#include "graphics/Canvas.h"

namespace velmora {

// A canvas that writes every call as one text line, for golden tests of graph builds and
// replays. The lines read "SelectPen <style> <width> <colour>", "SelectBrush <colour>",
// "SelectFont \"<face>\" <charset> <escapement> <height>", "SetBkColor <colour>",
// "SetBkMode <mode>", "SetTextColor <colour>", "SetTextAlign <flags>",
// "Arc <left> <top> <right> <bottom> <xStart> <yStart> <xEnd> <yEnd>", "MoveTo <x> <y>",
// "LineTo <x> <y>" and "TextOut <x> <y> \"<text>\"", colours as eight hex digits. It keeps the
// selected pen, brush and font so that it answers selections like a real device; it starts with a
// black one-pixel pen, a white brush and the default font.
class RecordingCanvas : public Canvas {
public:
    PenDescription SelectPen(const PenDescription& pen) override;
    ColorRef SelectBrush(ColorRef solidColor) override;
    FontDescription SelectFont(const FontDescription& font) override;
    void SetBkColor(ColorRef color) override;
    void SetBkMode(int mode) override;
    void SetTextColor(ColorRef color) override;
    void SetTextAlign(uint16_t flags) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
             int yEnd) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;

    const std::vector<std::string>& Lines() const { return lines_; }
    // All lines, each ended by a newline.
    std::string Text() const;

    const PenDescription& Pen() const { return pen_; }
    ColorRef Brush() const { return brush_; }
    const FontDescription& Font() const { return font_; }

private:
    std::vector<std::string> lines_;
    PenDescription pen_;
    ColorRef brush_{kWhite};
    FontDescription font_;
};

}  // namespace velmora
