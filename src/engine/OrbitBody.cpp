#include "engine/OrbitBody.h"

#include <cmath>
#include <numbers>

#include "engine/TimeScales.h"

namespace velmora {

namespace {

constexpr double kPi = std::numbers::pi;
// Radians to degrees, multiplied then divided as the stored charts were.
double ToDegrees(double radians) { return radians * 180.0 / kPi; }

}  // namespace

void OrbitBody::SolveKepler() {
    const double e = eccentricity;
    double anomaly = meanAnomaly;
    for (int i = 0; i < 12; ++i) anomaly = meanAnomaly + e * std::sin(anomaly);
    trueAnomaly = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(anomaly / 2.0));
    radius = a - a * e * std::cos(anomaly);
}

double OrbitBody::ToGeocentric(const SunVector& sun) {
    const double u = trueAnomaly + perihelion - node;  // argument of latitude
    const double cosU = std::cos(u);
    double lambda = std::atan(std::tan(u) * std::cos(inclination)) + node;
    if (cosU < 0.0) lambda += kPi;
    if (lambda < 0.0) lambda += 2.0 * kPi;

    const double s = std::sin(u) * std::sin(inclination);
    const double c2 = 1.0 - s * s;
    // Only an orbit standing on the ecliptic's pole could make this zero.
    const double beta = c2 > 0.0 ? std::atan(s / std::sqrt(c2)) : std::copysign(kPi / 2.0, s);

    const double cosBeta = std::cos(beta);
    x = radius * cosBeta * std::cos(lambda) + sun.x;
    y = radius * cosBeta * std::sin(lambda) + sun.y;
    z = radius * std::sin(beta);
    return lambda;
}

double OrbitBody::GeocentricLongitude() const {
    if (x == 0.0) {
        // On the y axis the quotient has no value; take the direction of y.
        if (y == 0.0) return 0.0;
        return y > 0.0 ? kPi / 2.0 : -kPi / 2.0;
    }
    double lambda = std::atan(y / x);
    if (x < 0.0) lambda += kPi;
    return lambda;
}

double SunLongitude(double t, SunVector& sun) {
    OrbitBody body(t);
    body.a = 1.00000102;
    body.node = 0.0;
    body.inclination = 0.0;
    body.eccentricity = 0.016708617 - 0.000042 * t;
    body.perihelion = 4.93818827 + 0.028855642 * t;
    body.meanAnomaly = 6.24006001 + 628.303111 * t;
    body.SolveKepler();
    const double angle = body.trueAnomaly + body.perihelion;
    sun = SunVector{body.radius * std::cos(angle), body.radius * std::sin(angle), 0.0};
    return Normalize360(ToDegrees(body.ToGeocentric(sun)));
}

double PlanetLongitude(OrbitBody& body, const SunVector& sun) {
    body.SetElements();
    body.SolveKepler();
    body.ToGeocentric(sun);
    double lambda = body.GeocentricLongitude();
    body.CorrectLongitude(lambda);
    return Normalize360(ToDegrees(lambda));
}

}  // namespace velmora
