#pragma once

#include "engine/ChartRecord.h"
#include "engine/OrbitBody.h"

namespace velmora {

// Tropical longitudes of PointId 1..12 at T (Julian centuries from 2000 January 1, 12h UT),
// each in [0, 360) degrees, into record.calc.point[1..12]: Sun, Moon, Mercury .. Pluto,
// Lilith, north node. The Sun comes first, and each planet uses its vector.
void ComputeBodies(double t, ChartRecord& record);

// Longitude in degrees of one planet, PointId 3 (Mercury) .. 10 (Pluto), at T with the Sun's
// vector of the same T. Any other PointId gives 0.
double PlanetLongitudeOf(int pointId, double t, const SunVector& sun);

}  // namespace velmora
