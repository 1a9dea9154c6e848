#include "engine/OrbitBody.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/TimeScales.h"

namespace velmora {

namespace {

constexpr double kPi = std::numbers::pi;
// Radians to degrees, multiplied then divided as the stored charts were.
double ToDegrees(double radians) { return radians * 180.0 / kPi; }

}  // namespace

namespace {

// True anomaly and radius from the eccentric anomaly.
void FinishKepler(OrbitBody& body, double anomaly) {
    const double e = body.eccentricity;
    body.eccentricAnomaly = anomaly;
    body.trueAnomaly = 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(anomaly / 2.0));
    body.cosAnomaly = std::cos(anomaly);
    body.radius = body.a - body.a * body.eccentricity * body.cosAnomaly;
}

}  // namespace

void OrbitBody::SolveKepler() {
    const double e = eccentricity;
    double anomaly = meanAnomaly;
    // Twelve steps, except that a step which leaves the anomaly unchanged would leave it so in
    // every later step: the steps stop there with the same bits. Small eccentricities get
    // there in eight or nine steps.
    for (int i = 0; i < 12; ++i) {
        const double next = meanAnomaly + e * std::sin(anomaly);
        if (next == anomaly) break;
        anomaly = next;
    }
    FinishKepler(*this, anomaly);
}

double OrbitBody::SolveKeplerFrom(double start) {
    const double e = std::fabs(eccentricity);
    if (!(e < 0.5) || !std::isfinite(start)) return std::numeric_limits<double>::infinity();
    // One Newton step from a start near the solution. The residual r = E - e sin E - M of
    // the result puts it within |r| / (1 - e) of the solution; the twelve steps of
    // SolveKepler stop within e^13 of it; and each of those steps rounds by a few units in
    // the last place of the mean anomaly.
    double anomaly = start;
    anomaly -= (anomaly - eccentricity * std::sin(anomaly) - meanAnomaly) /
               (1.0 - eccentricity * std::cos(anomaly));
    const double residual = anomaly - eccentricity * std::sin(anomaly) - meanAnomaly;
    const double e4 = (e * e) * (e * e);
    const double rounding = 64.0 * std::fabs(meanAnomaly) * std::numeric_limits<double>::epsilon();
    const double bound = std::fabs(residual) / (1.0 - e) + e4 * e4 * e4 * e + rounding + 1e-13;
    if (!std::isfinite(bound)) return std::numeric_limits<double>::infinity();
    eccentricAnomaly = anomaly;
    return bound;
}

SunVector OrbitBody::EstimateOrbitPoint() const {
    // The orbit's point from the eccentric anomaly by the rotation of its plane into the
    // ecliptic: the same point ToGeocentric reaches through the true anomaly, latitude and
    // longitude, up to rounding, for an inclination below 90 degrees.
    const double e = eccentricity;
    const double inOrbitX = a * (std::cos(eccentricAnomaly) - e);
    const double inOrbitY = a * std::sqrt(1.0 - e * e) * std::sin(eccentricAnomaly);
    const double w = perihelion - node;  // argument of the perihelion
    const double cosW = std::cos(w);
    const double sinW = std::sin(w);
    const double cosNode = std::cos(node);
    const double sinNode = std::sin(node);
    // Along the node and perpendicular to it in the orbit's plane.
    const double alongNode = inOrbitX * cosW - inOrbitY * sinW;
    const double acrossNode = (inOrbitX * sinW + inOrbitY * cosW) * std::cos(inclination);
    return SunVector{alongNode * cosNode - acrossNode * sinNode,
                     alongNode * sinNode + acrossNode * cosNode, 0.0};
}

double OrbitBody::EstimateGeocentricLongitude(const SunVector& sun, double& distance) const {
    const SunVector point = EstimateOrbitPoint();
    const double geoX = point.x + sun.x;
    const double geoY = point.y + sun.y;
    distance = std::hypot(geoX, geoY);
    double longitude = std::atan2(geoY, geoX);
    CorrectLongitude(longitude);
    return longitude;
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

OrbitBody SunOrbit(double t) {
    OrbitBody body(t);
    body.a = 1.00000102;
    body.node = 0.0;
    body.inclination = 0.0;
    body.eccentricity = 0.016708617 - 0.000042 * t;
    body.perihelion = 4.93818827 + 0.028855642 * t;
    body.meanAnomaly = 6.24006001 + 628.303111 * t;
    return body;
}

double SunLongitude(double t, SunVector& sun) {
    OrbitBody body = SunOrbit(t);
    body.SolveKepler();
    return SunFromOrbit(body, sun);
}

double SunFromOrbit(const OrbitBody& body, SunVector& sun) {
    const double angle = body.trueAnomaly + body.perihelion;
    const double cosAngle = std::cos(angle);
    sun = SunVector{body.radius * cosAngle, body.radius * std::sin(angle), 0.0};
    // The longitude of an orbit with node and inclination 0: the general path reduces to
    // atan(tan(u) * cos 0) + 0 with u = angle, the same bits without its other terms.
    double lambda = std::atan(std::tan(angle) * 1.0) + 0.0;
    if (cosAngle < 0.0) lambda += kPi;
    if (lambda < 0.0) lambda += 2.0 * kPi;
    return Normalize360(ToDegrees(lambda));
}

double PlanetLongitude(OrbitBody& body, const SunVector& sun) {
    body.SetElements();
    body.SolveKepler();
    return PlanetLongitudeFromSolved(body, sun);
}

double PlanetLongitudeFromSolved(OrbitBody& body, const SunVector& sun) {
    body.ToGeocentric(sun);
    double lambda = body.GeocentricLongitude();
    body.CorrectLongitude(lambda);
    return Normalize360(ToDegrees(lambda));
}

}  // namespace velmora
