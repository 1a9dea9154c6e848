#pragma once

#include "engine/OrbitBody.h"

// The eight planets: mean orbital elements as polynomials in T with the periodic terms that
// Jupiter and Saturn, and Uranus and Neptune, exert on each other. Saturn to Pluto add an
// empirical longitude correction inside a window of time.
namespace velmora {

class MercuryBody : public OrbitBody {
public:
    using OrbitBody::OrbitBody;
    void SetElements() override;
};

class VenusBody : public OrbitBody {
public:
    using OrbitBody::OrbitBody;
    void SetElements() override;
};

class MarsBody : public OrbitBody {
public:
    using OrbitBody::OrbitBody;
    void SetElements() override;
};

class JupiterBody : public OrbitBody {
public:
    using OrbitBody::OrbitBody;
    void SetElements() override;
};

class SaturnBody : public OrbitBody {
public:
    using OrbitBody::OrbitBody;
    void SetElements() override;
    void CorrectLongitude(double& longitude) const override;  // for -1 < T < 0
};

class UranusBody : public OrbitBody {
public:
    using OrbitBody::OrbitBody;
    void SetElements() override;
    void CorrectLongitude(double& longitude) const override;  // for -0.4 < T < 0
};

class NeptuneBody : public OrbitBody {
public:
    using OrbitBody::OrbitBody;
    void SetElements() override;
    void CorrectLongitude(double& longitude) const override;  // for -1 < T < 0
};

class PlutoBody : public OrbitBody {
public:
    using OrbitBody::OrbitBody;
    void SetElements() override;
    void CorrectLongitude(double& longitude) const override;  // for -1 < T < 0.05
};

}  // namespace velmora
