#pragma once

#include <string_view>

namespace velmora {

// Measures text in the device units of one font on one device (screen pixels, printer dots).
// Text is CP1252; the measured text never contains tab characters (tab expansion is done
// here in the core, by TabbedTextWidth).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int TextWidth(std::string_view text) const = 0;
    virtual int AverageCharWidth() const = 0;
    virtual int LineHeight() const = 0;
};

}  // namespace velmora
