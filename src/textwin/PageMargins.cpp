/*
 * Turns the stored margins into hundredths of an inch, then into device pixels, and scales a
 * screen font's height to a printer's resolution.
 */
#include "textwin/PageMargins.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

// Any value other than centimetre or inch takes the pica factor.
double MarginFactor(uint8_t unit) {
    switch (unit) {
        case kMarginCentimetre:
            return 0.39;
        case kMarginInch:
            return 1.0;
        default:
            return 0.1;
    }
}

int Hundredths(int16_t stored, double factor) {
    // nearbyint follows the current rounding mode, which by default sends a half to the even
    // neighbour. For example, a stored 300 in centimetres times 0.39 gives 117.
    return static_cast<int>(std::nearbyint(stored * factor));
}

}  // namespace

MarginRect PageMargins(const Options& options) {
    const double factor = MarginFactor(options.MarginUnitInUse());
    return {Hundredths(options.marginLeft, factor), Hundredths(options.marginTop, factor),
            Hundredths(options.marginRight, factor), Hundredths(options.marginBottom, factor)};
}

MarginRect DeviceMargins(const MarginRect& margins, int pixelsPerInchX, int pixelsPerInchY) {
    // 32-bit products: a margin of at most 32767 inches/100 times any real resolution fits.
    auto scale = [](int margin, int ppi) {
        // The product is taken in 64 bits before dividing. For example, 100 (one inch) at 300
        // pixels per inch gives 300.
        return static_cast<int>(static_cast<int64_t>(margin) * ppi / 100);
    };
    return {scale(margins.left, pixelsPerInchX), scale(margins.top, pixelsPerInchY),
            scale(margins.right, pixelsPerInchX), scale(margins.bottom, pixelsPerInchY)};
}

LogFont PrintFont(const LogFont& font, int pixelsPerInchY) {
    LogFont scaled = font;
    // A height of 12 at 600 pixels per inch becomes 72, and a negative height stays negative. The
    // clamp keeps the result inside the int16 range.
    const double height = std::nearbyint(pixelsPerInchY * font.height / 100.0);
    scaled.height = static_cast<int16_t>(std::clamp(height, -32767.0, 32767.0));
    return scaled;
}

}  // namespace velmora
