/*
 * Shows the graph zoom with two fixed decimals and reads it back from the field's first
 * kZoomReadLimit characters through FieldReal.
 */
#include "settings/ZoomField.h"

#include <charconv>

#include "engine/text/NumberRule.h"

namespace velmora {

std::string ShowZoom(double zoom) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, zoom, std::chars_format::fixed, 2);
    // A failed conversion shows the normal size instead.
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("1.00");
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

double ReadZoom(std::string_view text) {
    const double zoom = FieldReal(text.substr(0, kZoomReadLimit));
    return zoom == 0.0 ? 1.0 : zoom;
}

}  // namespace velmora
