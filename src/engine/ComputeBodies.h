#pragma once

#include <array>

#include "engine/ChartRecord.h"
#include "engine/OrbitBody.h"

namespace velmora {

// Where the orbit of a body was solved at one instant: a start for the next day's solution.
struct OrbitSolution {
    double meanAnomaly{0.0};
    double eccentricAnomaly{0.0};
    double cosAnomaly{1.0};  // cosine of the eccentric anomaly
};
inline OrbitSolution SolutionOf(const OrbitBody& body) {
    return {body.meanAnomaly, body.eccentricAnomaly, body.cosAnomaly};
}
// A start for solving the body's orbit (elements set) from a solution of a nearby instant.
double NearbyStart(const OrbitBody& body, const OrbitSolution& nearby);
// By PointId: 1 the Sun, 3..10 the planets; the others unused.
using OrbitSolutions = std::array<OrbitSolution, 11>;

// Tropical longitudes of PointId 1..12 at T (Julian centuries from 2000 January 1, 12h UT),
// each in [0, 360) degrees, into record.calc.point[1..12]: Sun, Moon, Mercury .. Pluto,
// Lilith, north node. The Sun comes first, and each planet uses its vector.
void ComputeBodies(double t, ChartRecord& record);
// The same, keeping where each orbit was solved.
void ComputeBodies(double t, ChartRecord& record, OrbitSolutions& solutions);

// Longitude in degrees of one planet, PointId 3 (Mercury) .. 10 (Pluto), at T with the Sun's
// vector of the same T. Any other PointId gives 0.
double PlanetLongitudeOf(int pointId, double t, const SunVector& sun,
                         OrbitSolution* solution = nullptr);

// One planet's longitude at T estimated from its solution of a nearby instant, with the
// geocentric position of the estimate and the Sun's vector given with its own error bound.
struct PlanetEstimate {
    double longitude{0.0};     // degrees, [0, 360)
    double errorDegrees{0.0};  // bound on the distance from PlanetLongitudeOf's longitude
};
PlanetEstimate EstimatePlanetLongitude(int pointId, double t, const SunVector& sun, double sunError,
                                       const OrbitSolution& nearby);

}  // namespace velmora
