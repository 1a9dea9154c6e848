#pragma once

#include <string_view>

#include "settings/Options.h"
#include "textwin/TextMeasurer.h"

namespace velmora {

class Canvas;  // the drawing vocabulary of the graphs

// A printer page as the printouts see it: its resolution, the printable page in device units
// (the origin at its top-left corner), a current font that measures and draws text, and a
// canvas for graphs. Fonts nest: each SelectFont is undone by one DeselectFont.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual int PixelsPerInchX() const = 0;
    virtual int PixelsPerInchY() const = 0;
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    // Makes the logical font current; its height is in device units (a positive height is
    // the character cell, a negative one the characters alone, 0 the device's default size).
    virtual void SelectFont(const LogFont& font) = 0;
    // Puts back the font that was current before the last SelectFont.
    virtual void DeselectFont() = 0;
    // Measures in the current font.
    virtual const TextMeasurer& Measurer() const = 0;
    // Writes a text without tabs in the current font, (x, y) the top-left of its cell.
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // The canvas on which graphs are replayed; none on a device that cannot draw them.
    virtual Canvas* GraphCanvas() = 0;
};

}  // namespace velmora
