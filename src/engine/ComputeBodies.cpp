#include "engine/ComputeBodies.h"

#include "engine/MoonBody.h"
#include "engine/PlanetBodies.h"

namespace velmora {

namespace {

template <typename Body>
double LongitudeOf(double t, const SunVector& sun) {
    Body body(t);
    return PlanetLongitude(body, sun);
}

}  // namespace

double PlanetLongitudeOf(int pointId, double t, const SunVector& sun) {
    switch (pointId) {
        case 3:
            return LongitudeOf<MercuryBody>(t, sun);
        case 4:
            return LongitudeOf<VenusBody>(t, sun);
        case 5:
            return LongitudeOf<MarsBody>(t, sun);
        case 6:
            return LongitudeOf<JupiterBody>(t, sun);
        case 7:
            return LongitudeOf<SaturnBody>(t, sun);
        case 8:
            return LongitudeOf<UranusBody>(t, sun);
        case 9:
            return LongitudeOf<NeptuneBody>(t, sun);
        case 10:
            return LongitudeOf<PlutoBody>(t, sun);
        default:
            return 0.0;
    }
}

void ComputeBodies(double t, ChartRecord& record) {
    auto& point = record.calc.point;
    SunVector sun;
    point[1] = SunLongitude(t, sun);
    {
        const MoonBody moon(t);
        point[2] = moon.moonLongitude;
        point[11] = moon.lilith;
        point[12] = moon.northNode;
    }
    for (int p = 3; p <= 10; ++p) point[p] = PlanetLongitudeOf(p, t, sun);
}

}  // namespace velmora
