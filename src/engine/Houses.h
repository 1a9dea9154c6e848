#pragma once

#include "engine/ChartRecord.h"

// House cusps in four systems from the local sidereal time and the latitude. Every
// intermediate is a 4-byte single, as the stored charts were computed.
namespace velmora {

// Ecliptic longitude in radians of the point that rises for the angle theta under the pole
// height pole (both radians): the ascendant for theta = RAMC and pole = latitude.
float AscendantFormula(float theta, float pole);

// Cusps I..XII into record.calc.point[13..24], tropical degrees in [0, 360), from
// calc.siderealTime, latitude (d.mm, north positive) and houseSystem (0 Placidus,
// 1 Campanus, 2 Montroyal, 3 Equal, anything else Placidus). A latitude of +-90 degrees or
// beyond is taken as the largest single below the pole.
void ComputeHouses(ChartRecord& record);

}  // namespace velmora
