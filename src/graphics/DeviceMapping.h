#pragma once

#include <cstdint>

namespace velmora {

// Rounds to the nearest integer, an exact half going to the even neighbour. Values beyond
// the int range saturate and NaN gives 0, so a damaged input cannot cause undefined
// behaviour.
int RoundToInt(double value);
// Rounds toward zero with the same saturation.
int TruncToInt(double value);

struct DevicePoint {
    int x{0};
    int y{0};

    friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

// How the graph square 0..10000 x 0..10000 lands on a device: an origin in device units and
// a scale per axis in device units per 1000 graph units.
struct DeviceMapping {
    int x0{0};
    int y0{0};
    int sx{1000};
    int sy{1000};

    // Centres of arcs, circles and elliptic arcs: the origin is added after rounding.
    DevicePoint ArcCentre(int32_t x, int32_t y) const;
    // Ends of lines and text positions: the origin is added before rounding.
    DevicePoint LinePoint(int32_t x, int32_t y) const;
    // Point at angle degrees (counter-clockwise, 0 pointing right) on the radii rx, ry
    // around an already mapped centre, each axis with its own scale.
    DevicePoint RadialPoint(DevicePoint centre, int angleDegrees, int32_t rx, int32_t ry) const;
    // A length on the x or y axis alone.
    int ScaleX(int32_t length) const;
    int ScaleY(int32_t length) const;
    // A length scaled by the mean of both scales: arc radii and font heights.
    int ScaleMean(int32_t length) const;

    friend bool operator==(const DeviceMapping&, const DeviceMapping&) = default;
};

// The wheel and clock windows: a square of side 10u, u the mean of width and height over 20,
// centred in the client area (it overhangs the shorter side).
DeviceMapping SquareMapping(int width, int height);
// The line-graph window: the square stretched over the whole client area.
DeviceMapping StretchedMapping(int width, int height);
// The clipboard picture: the square becomes 0..1000 in both directions.
DeviceMapping ClipboardMapping();

}  // namespace velmora
