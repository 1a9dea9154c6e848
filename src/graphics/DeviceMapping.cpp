/*
 * Turns graph units into device units: a length is multiplied by the axis scale and divided by
 * 1000, then the origin is added and the result rounded to an int with saturation. Arc centres
 * round before adding the origin and line points after, so the two can differ by one device unit
 * on exact halves. The three factory functions pick the origin and scales for a square window, a
 * stretched window and the clipboard.
 */
#include "graphics/DeviceMapping.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace velmora {

namespace {

// NaN becomes 0, and anything at or past an int limit clamps to that limit, so the cast never sees
// an out-of-range value.
int Saturate(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (value <= kMin) return std::numeric_limits<int>::min();
    if (value >= kMax) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Products of a coordinate and a scale are integers; they are kept in 64 bits so a large
// zoom cannot overflow, and only the division by 1000 is done in floating point.
double PerThousand(int64_t length, int64_t scale) {
    return static_cast<double>(length * scale) / 1000.0;
}

}  // namespace

int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }

int TruncToInt(double value) { return Saturate(std::trunc(value)); }

DevicePoint DeviceMapping::ArcCentre(int32_t x, int32_t y) const {
    return {x0 + RoundToInt(PerThousand(x, sx)), y0 + RoundToInt(PerThousand(y, sy))};
}

DevicePoint DeviceMapping::LinePoint(int32_t x, int32_t y) const {
    // Rounding after adding the origin matters only on exact halves: x0 3 and 2.5 gives 6 here,
    // but 5 in ArcCentre.
    return {RoundToInt(x0 + PerThousand(x, sx)), RoundToInt(y0 + PerThousand(y, sy))};
}

DevicePoint DeviceMapping::RadialPoint(DevicePoint centre, int angleDegrees, int32_t rx,
                                       int32_t ry) const {
    const double a = angleDegrees * std::numbers::pi / 180.0;
    // Device y grows downward, so the sine is subtracted; at 90 degrees with ry 1000 and sy 500
    // the point is 500 above the centre.
    return {centre.x + RoundToInt(sx / 1000.0 * rx * std::cos(a)),
            centre.y - RoundToInt(sy / 1000.0 * ry * std::sin(a))};
}

int DeviceMapping::ScaleX(int32_t length) const { return RoundToInt(PerThousand(length, sx)); }

int DeviceMapping::ScaleY(int32_t length) const { return RoundToInt(PerThousand(length, sy)); }

int DeviceMapping::ScaleMean(int32_t length) const {
    // Dividing by 2000 averages the scales and divides by 1000 in one step: sx 400, sy 600 and
    // length 1000 give 500.
    return RoundToInt(static_cast<double>(int64_t{length} * (int64_t{sx} + sy)) / 2000.0);
}

DeviceMapping SquareMapping(int width, int height) {
    // For 800 by 600, u is 70, the side is 700 and the origin is (50, -50), so the square
    // overhangs top and bottom by 50.
    const int u = (width + height) / 20;
    return {(width - 10 * u) / 2, (height - 10 * u) / 2, u, u};
}

DeviceMapping StretchedMapping(int width, int height) {
    return {0, 0, RoundToInt(width / 10.0), RoundToInt(height / 10.0)};
}

DeviceMapping ClipboardMapping() { return {0, 0, 100, 100}; }

}  // namespace velmora
