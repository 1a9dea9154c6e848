#include "engine/ComputeBodies.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/MoonBody.h"
#include "engine/PlanetBodies.h"
#include "engine/TimeScales.h"

namespace velmora {

namespace {

// Calls fn with the body of the planet pointId made for T; 0 for any other PointId.
template <typename Fn>
double WithPlanet(int pointId, double t, Fn&& fn) {
    switch (pointId) {
        case 3: {
            MercuryBody body(t);
            return fn(body);
        }
        case 4: {
            VenusBody body(t);
            return fn(body);
        }
        case 5: {
            MarsBody body(t);
            return fn(body);
        }
        case 6: {
            JupiterBody body(t);
            return fn(body);
        }
        case 7: {
            SaturnBody body(t);
            return fn(body);
        }
        case 8: {
            UranusBody body(t);
            return fn(body);
        }
        case 9: {
            NeptuneBody body(t);
            return fn(body);
        }
        case 10: {
            PlutoBody body(t);
            return fn(body);
        }
        default:
            return 0.0;
    }
}

}  // namespace

double NearbyStart(const OrbitBody& body, const OrbitSolution& nearby) {
    // The eccentric anomaly moves by dM / (1 - e cos E) to first order.
    const double change = body.meanAnomaly - nearby.meanAnomaly;
    return nearby.eccentricAnomaly + change / (1.0 - body.eccentricity * nearby.cosAnomaly);
}

double PlanetLongitudeOf(int pointId, double t, const SunVector& sun, OrbitSolution* solution) {
    return WithPlanet(pointId, t, [&](OrbitBody& body) {
        const double longitude = PlanetLongitude(body, sun);
        if (solution) *solution = SolutionOf(body);
        return longitude;
    });
}

PlanetEstimate EstimatePlanetLongitude(int pointId, double t, const SunVector& sun, double sunError,
                                       const OrbitSolution& nearby) {
    PlanetEstimate estimate;
    estimate.errorDegrees = std::numeric_limits<double>::infinity();
    estimate.longitude = WithPlanet(pointId, t, [&](OrbitBody& body) {
        body.SetElements();
        const double anomalyError = body.SolveKeplerFrom(NearbyStart(body, nearby));
        // The shorter path holds for orbits inclined less than 90 degrees.
        if (!std::isfinite(anomalyError) || !(std::cos(body.inclination) > 0.1)) return 0.0;
        double distance = 0.0;
        const double longitude = Normalize360(body.EstimateGeocentricLongitude(sun, distance) *
                                              180.0 / std::numbers::pi);
        // The orbital position moves by at most a (AU) per radian of eccentric anomaly; twice
        // that, plus the Sun's error and the rounding of the two paths, bounds the
        // displacement of the geocentric point, whose direction then turns by at most that
        // displacement over its distance from the Earth.
        const double a = std::fabs(body.a);
        const double displacement = 2.0 * a * anomalyError + sunError + 1e-12 * (a + 1.0);
        if (!(distance > 2.0 * displacement)) return longitude;
        estimate.errorDegrees =
            displacement / (distance - displacement) * 180.0 / std::numbers::pi + 1e-9;
        return longitude;
    });
    return estimate;
}

void ComputeBodies(double t, ChartRecord& record, OrbitSolutions& solutions) {
    auto& point = record.calc.point;
    SunVector sun;
    {
        OrbitBody body = SunOrbit(t);
        body.SolveKepler();
        point[1] = SunFromOrbit(body, sun);
        solutions[1] = SolutionOf(body);
    }
    {
        const MoonBody moon(t);
        point[2] = moon.moonLongitude;
        point[11] = moon.lilith;
        point[12] = moon.northNode;
    }
    for (int p = 3; p <= 10; ++p) {
        point[p] = PlanetLongitudeOf(p, t, sun, &solutions[static_cast<size_t>(p)]);
    }
}

void ComputeBodies(double t, ChartRecord& record) {
    OrbitSolutions solutions;
    ComputeBodies(t, record, solutions);
}

}  // namespace velmora
