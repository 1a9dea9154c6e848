#pragma once

#include "engine/OrbitBody.h"

namespace velmora {

// The Moon, its mean apogee (Lilith) and its north node at T, computed on construction from
// the Moon's own periodic series; none of the orbit operations are used.
class MoonBody : public OrbitBody {
public:
    explicit MoonBody(double t);

    double moonLongitude{0.0};  // degrees, [0, 360)
    double lilith{0.0};         // mean lunar apogee, degrees, [0, 360)
    double northNode{0.0};      // mean node with one periodic term, degrees, [0, 360)
};

}  // namespace velmora
