#include "engine/Houses.h"

#include <cmath>
#include <numbers>

#include "engine/TimeScales.h"

namespace velmora {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSinObliquity = 0.397949f;
constexpr float kCosObliquity = 0.917408f;

float ToDegrees(float radians) { return radians * 180.0f / kPi; }
float FromDegrees(float degrees) { return degrees * kPi / 180.0f; }

// Arcsine as atan(q / sqrt(1 - q^2)). At |q| = 1 (or just beyond, by rounding near the
// pole) the quotient has no value; the limit is +-90 degrees.
float ArcSine(float q) {
    const float rest = 1.0f - q * q;
    if (rest <= 0.0f) return std::copysign(kPi / 2.0f, q);
    return std::atan(q / std::sqrt(rest));
}

// Cusp X from RAMC, degrees.
float Midheaven(float ramc) {
    float mc = ToDegrees(std::atan(std::tan(ramc) / kCosObliquity));
    if (std::cos(ramc) < 0.0f) mc += 180.0f;
    return mc;
}

// Cusp for the angle theta under the pole height pole, degrees.
float Cusp(float theta, float pole) { return ToDegrees(AscendantFormula(theta, pole)); }

}  // namespace

float AscendantFormula(float theta, float pole) {
    const float d = std::tan(pole) * kSinObliquity + std::sin(theta) * kCosObliquity;
    const float minusCos = -std::cos(theta);
    if (d == 0.0f) {
        // The limit from either side of D = 0 is the same direction modulo a full turn.
        return minusCos > 0.0f ? -kPi / 2.0f : kPi / 2.0f;
    }
    float longitude = std::atan(minusCos / d);
    if (d > 0.0f) longitude += kPi;
    return longitude;
}

void ComputeHouses(ChartRecord& record) {
    auto& point = record.calc.point;
    const float ramc = static_cast<float>(record.calc.siderealTime);
    float latitude = static_cast<float>(DegMinToRadians(record.latitude));
    // At the pole itself tan(latitude) has no value, and the single nearest to pi/2 lies
    // beyond it; take the last single on this side of the pole.
    const float poleLimit = std::nextafter(kPi / 2.0f, 0.0f);
    if (latitude > poleLimit) latitude = poleLimit;
    if (latitude < -poleLimit) latitude = -poleLimit;

    const float ascendant = Cusp(ramc, latitude);
    float cusp[13] = {};  // cusp[1..12], degrees
    cusp[1] = ascendant;

    int system = record.houseSystem;
    if (system < 1 || system > 3) system = 0;

    if (system == 3) {
        // Equal houses: cusp X is the ascendant + 270 degrees, whatever the true midheaven.
        for (int i = 1; i <= 12; ++i) {
            point[12 + i] = Normalize360(ascendant + static_cast<float>(i - 1) * 30.0f);
        }
        return;
    }

    if (system == 0) {
        // Placidus from fixed pole heights.
        const float tanLat = std::tan(latitude);
        const float poleThird = std::atan(tanLat * (1.0f / 3.0f));
        const float poleTwoThirds = std::atan(tanLat * (2.0f / 3.0f));
        cusp[11] = Cusp(ramc + FromDegrees(-60.0f), poleThird);
        cusp[12] = Cusp(ramc + FromDegrees(-30.0f), poleTwoThirds);
        cusp[2] = Cusp(ramc + FromDegrees(30.0f), poleTwoThirds);
        cusp[3] = Cusp(ramc + FromDegrees(60.0f), poleThird);
    } else if (system == 1) {
        // Campanus: pairs (s, c) of (sqrt 3 / 2, 0.5) for II and XII, (0.5, sqrt 3 / 2) for
        // III and XI.
        const float halfRoot3 = std::sqrt(3.0f) / 2.0f;
        const float sinLat = std::sin(latitude);
        auto campanus = [&](float s, float c, float sign) {
            const float pole = ArcSine(sinLat * s);
            const float arc = ArcSine(c / std::cos(pole));
            return Cusp(ramc + sign * arc, pole);
        };
        cusp[2] = campanus(halfRoot3, 0.5f, 1.0f);
        cusp[3] = campanus(0.5f, halfRoot3, 1.0f);
        cusp[11] = campanus(0.5f, halfRoot3, -1.0f);
        cusp[12] = campanus(halfRoot3, 0.5f, -1.0f);
    } else {
        // Montroyal.
        const float halfRoot3 = std::sqrt(3.0f) / 2.0f;
        const float tanLat = std::tan(latitude);
        const float poleNear = std::atan(tanLat * halfRoot3);  // cusps II and XII
        const float poleFar = std::atan(tanLat * 0.5f);        // cusps III and XI
        cusp[2] = Cusp(ramc + FromDegrees(30.0f), poleNear);
        cusp[3] = Cusp(ramc + FromDegrees(60.0f), poleFar);
        cusp[11] = Cusp(ramc + FromDegrees(-60.0f), poleFar);
        cusp[12] = Cusp(ramc + FromDegrees(-30.0f), poleNear);
    }
    cusp[10] = Midheaven(ramc);
    cusp[4] = cusp[10] + 180.0f;

    // Opposite cusps lie half a turn away.
    cusp[7] = cusp[1] + 180.0f;
    cusp[8] = cusp[2] + 180.0f;
    cusp[9] = cusp[3] + 180.0f;
    cusp[5] = cusp[11] + 180.0f;
    cusp[6] = cusp[12] + 180.0f;
    for (int i = 1; i <= 12; ++i) point[12 + i] = Normalize360(cusp[i]);
}

}  // namespace velmora
