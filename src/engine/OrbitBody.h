#pragma once

namespace velmora {

// Geocentric rectangular position of the Sun in AU; z is always 0 (the Sun stays on the
// ecliptic of the date).
struct SunVector {
    double x{0.0};
    double y{0.0};
    double z{0.0};
};

// One body on a Keplerian orbit, made for one instant and thrown away after one longitude.
// Angles are in radians, distances in AU. The Sun is computed by this base class itself: its
// elements describe the Sun's apparent orbit around the Earth.
class OrbitBody {
public:
    explicit OrbitBody(double t) : t(t) {}
    virtual ~OrbitBody() = default;

    // Fills node, a, perihelion, inclination, eccentricity and meanAnomaly from t.
    virtual void SetElements() {}
    // From the solved orbit and the Sun's geocentric vector: fills x, y, z (geocentric
    // ecliptic) and returns the heliocentric longitude in [0, 2pi).
    virtual double ToGeocentric(const SunVector& sun);
    // Geocentric longitude from x and y, radians (not reduced).
    virtual double GeocentricLongitude() const;
    // Empirical correction of the geocentric longitude; none by default.
    virtual void CorrectLongitude(double& /*longitude*/) const {}

    // Fills eccentricAnomaly, trueAnomaly and radius by Kepler's equation: 12 iterations from
    // the mean anomaly (fewer only where an iteration no longer changes a bit).
    void SolveKepler();
    // The same equation solved from a nearby start by Newton's method, for an estimate.
    // Returns a bound in radians on the distance of the anomaly found from the one
    // SolveKepler gives; infinity when there is none.
    double SolveKeplerFrom(double start);
    // After SolveKeplerFrom: the point of the orbit in ecliptic coordinates (z not filled), AU,
    // for the Sun its geocentric vector.
    SunVector EstimateOrbitPoint() const;
    // After SolveKeplerFrom: the geocentric longitude in radians (not reduced) by a shorter
    // path than ToGeocentric, and the distance from the Earth in the ecliptic plane, AU.
    double EstimateGeocentricLongitude(const SunVector& sun, double& distance) const;

    double t{0.0};           // Julian centuries from 2000 January 1, 12h UT
    double node{0.0};        // longitude of the ascending node
    double a{0.0};           // semi-major axis, AU
    double perihelion{0.0};  // longitude of the perihelion (perigee for the Sun)
    double inclination{0.0};
    double eccentricity{0.0};
    double meanAnomaly{0.0};
    double trueAnomaly{0.0};
    double eccentricAnomaly{0.0};
    double cosAnomaly{1.0};  // its cosine
    double radius{0.0};      // heliocentric distance, AU (geocentric for the Sun)
    double x{0.0};
    double y{0.0};
    double z{0.0};
};

// The Sun at T: its tropical longitude in degrees, [0, 360), and its geocentric vector.
double SunLongitude(double t, SunVector& sun);
// The Sun's orbit at T with its elements set, not yet solved.
OrbitBody SunOrbit(double t);
// The Sun's longitude and vector from its solved orbit.
double SunFromOrbit(const OrbitBody& body, SunVector& sun);

// A planet's tropical longitude in degrees, [0, 360): elements, orbit, geocentric position
// with the Sun's vector of the same instant, correction, reduction.
double PlanetLongitude(OrbitBody& body, const SunVector& sun);
// The last steps of PlanetLongitude, from the solved orbit on.
double PlanetLongitudeFromSolved(OrbitBody& body, const SunVector& sun);

}  // namespace velmora
