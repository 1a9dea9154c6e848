/*
 * Sets the orbital elements of each planet at the instant t, in Julian centuries, for the base
 * OrbitBody to solve by Kepler's equation. Saturn, Uranus, Neptune and Pluto also correct the
 * finished geocentric longitude. Mercury, Venus, Mars and Pluto use polynomials linear in t.
 * Jupiter to Neptune add squared terms, then periodic terms in one angle shared by each pair: g1
 * for Jupiter and Saturn, g2 for Uranus and Neptune. Each correction acts only inside its window
 * of t and leaves the longitude untouched outside it.
 */
#include "engine/PlanetBodies.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr double kPi = std::numbers::pi;

// The perihelion shift of the periodic terms is divided by the perturbed eccentricity; an
// orbit that became exactly circular has no perihelion to shift.
double PerihelionShift(double numerator, double eccentricity) {
    // Example: a numerator of 0.0002 with e = 0.05 shifts the perihelion by 0.004 rad. An e of
    // exactly 0 gives 0 rather than an infinite or NaN perihelion.
    return eccentricity != 0.0 ? numerator / eccentricity : 0.0;
}

// Subtracts a correction given in degrees from a longitude in radians.
void SubtractDegrees(double& longitude, double degrees) { longitude -= degrees * kPi / 180.0; }

}  // namespace

// Only linear terms with a fixed a. No angle is reduced here: at t = 0.01 the mean anomaly is
// already about 29.14 rad.
void MercuryBody::SetElements() {
    a = 0.38709831;
    eccentricity = 0.20563175 + 0.0000204 * t;
    inclination = 0.12226 + 0.000032 * t;
    node = 0.8435332 + 0.0164896 * t;
    perihelion = 1.351864 + 0.0269945 * t;
    meanAnomaly = 3.05074484 + 2608.78771 * t;
}

void VenusBody::SetElements() {
    a = 0.72332982;
    eccentricity = 0.00677188 - 0.0000478 * t;
    inclination = 0.059248 + 0.000011 * t;
    node = 1.33831709 + 0.0157053 * t;
    perihelion = 2.29622 + 0.0248 * t;
    meanAnomaly = 0.879926837 + 1021.32814 * t;
}

// The perihelion starts negative and is left so.
void MarsBody::SetElements() {
    a = 1.52367934;
    eccentricity = 0.0944006 + 0.0000895254 * t;
    inclination = 0.0322838 - 0.000011749 * t;
    node = 0.86495188 + 0.0165541 * t;
    perihelion = -0.4178277 + 0.03213229 * t;
    meanAnomaly = 0.338123306 + 334.053496 * t;
}

void JupiterBody::SetElements() {
    const double t2 = t * t;
    a = 5.2026032 + 0.0000002 * t;
    eccentricity = 0.048497994 + 0.000163218 * t - 0.00000047 * t2;
    inclination = 0.022745323 - 0.000095932 * t + 0.00000008 * t2;
    node = 1.75343474 + 0.0178194 * t + 0.000007 * t2;
    perihelion = 0.2501271 + 0.02814575 * t + 0.000018 * t2;
    meanAnomaly = 0.349424995 + 52.9653346 * t - 0.0000141 * t2;

    // The periodic terms are added to the mean elements already set, so they must follow them.
    const double g1 = 3.09421307 + 0.737400361 * t;
    const double sinG = std::sin(g1);
    const double cosG = std::cos(g1);
    a += 0.000263 * cosG;
    eccentricity += 0.000361 * sinG + 0.000129 * cosG;
    // This has to come after the eccentricity line: the shift divides by the perturbed
    // eccentricity.
    const double shift = PerihelionShift(0.000122176 * sinG - 0.000349065 * cosG, eccentricity);
    perihelion += shift;
    // The mean anomaly loses the shift the perihelion gains. Their sum therefore moves only by the
    // 0.005784021 * sin g1 term.
    meanAnomaly += 0.005784021 * sinG - shift;
}

void SaturnBody::SetElements() {
    const double t2 = t * t;
    a = 9.55490916 - 0.000002146 * t;
    eccentricity = 0.055547995 - 0.0003466241 * t - 0.000000644 * t2;
    inclination = 0.04343912 - 0.0000652 * t + 0.00000026 * t2;
    node = 1.98383726 + 0.01530807 * t + 0.00000212 * t2;
    perihelion = 1.62415929 + 0.034273645 * t - 0.0000146 * t2;
    meanAnomaly = 5.53303169 + 21.3200238 * t + 0.00001551 * t2;

    // The same angle as in JupiterBody, computed again because each body is built on its own.
    const double g1 = 3.09421307 + 0.737400361 * t;
    const double sinG = std::sin(g1);
    const double cosG = std::cos(g1);
    a += 0.000049 * sinG + 0.002933 * cosG;
    eccentricity += -0.000793 * sinG + 0.00134 * cosG;
    const double shift = PerihelionShift(0.001361 * sinG + 0.000803 * cosG, eccentricity);
    perihelion += shift;
    // Only Saturn's mean anomaly carries a 2 * g1 term.
    meanAnomaly += -0.014211 * sinG - 0.000192 * cosG + 0.00014 * std::sin(2.0 * g1) - shift;
}

void SaturnBody::CorrectLongitude(double& longitude) const {
    // The window is open at both ends, so t = 0 gets no correction. Example: at t = -0.02 the
    // cosine is 1, so -0.104 degrees is subtracted and the longitude grows by 0.104 degrees.
    if (t > -1.0 && t < 0.0) {
        SubtractDegrees(longitude, 0.066 - 0.17 * std::cos((t + 0.02) * kPi / 0.29));
    }
}

void UranusBody::SetElements() {
    const double t2 = t * t;
    a = 19.218445 - 0.0000000238 * t;
    eccentricity = 0.046381 - 0.0000273 * t - 0.000000077 * t2;
    inclination = 0.013495 + 0.00001351 * t + 0.000000654 * t2;
    node = 1.29165 + 0.009095 * t + 0.0000234 * t2;
    perihelion = 3.019529 + 0.025943 * t + 0.00000379 * t2;
    meanAnomaly = 2.461773 + 7.476601 * t + 0.00000152 * t2;

    // The same angle as in NeptuneBody.
    const double g2 = 5.108041 + 0.148533 * t;
    const double sinG = std::sin(g2);
    const double cosG = std::cos(g2);
    const double sin2G = std::sin(2.0 * g2);
    a += -0.003824 * cosG;
    eccentricity += -0.000335 * sinG + 0.0021 * cosG;
    const double shift =
        PerihelionShift(0.0021 * sinG + 0.000339 * cosG + 0.000105 * sin2G, eccentricity);
    perihelion += shift;
    meanAnomaly += 0.01508 * sinG + 0.001431 * cosG + 0.000628 * sin2G - shift;
}

void UranusBody::CorrectLongitude(double& longitude) const {
    // Example: at t = -0.05 the first cosine is about -0.2225 and the second is 1, so about 0.070
    // degrees is subtracted.
    if (t > -0.4 && t < 0.0) {
        SubtractDegrees(longitude, 0.03 - 0.09 * std::cos((t + 0.55) * kPi / 0.35) +
                                       0.02 * std::cos((t + 0.05) * kPi / 0.0725));
    }
}

void NeptuneBody::SetElements() {
    const double t2 = t * t;
    a = 30.10957 - 0.000000166 * t;
    eccentricity = 0.00898809 + 0.0000064 * t;
    inclination = 0.030889 - 0.0001625 * t + 0.00000012 * t2;
    node = 2.300066 + 0.01918 * t + 0.00000454 * t2;
    perihelion = 0.840409 + 0.024862 * t + 0.00000657 * t2;
    meanAnomaly = 4.479865 + 3.830372 * t - 0.00000118 * t2;

    const double g2 = 5.108041 + 0.148533 * t;
    const double sinG = std::sin(g2);
    const double cosG = std::cos(g2);
    const double sin2G = std::sin(2.0 * g2);
    const double cos2G = std::cos(2.0 * g2);
    a += 0.01058 * cosG;
    // Of the pair, only Neptune has a cos 2g term in the eccentricity. The perihelion shift uses
    // sin 2g - cos 2g.
    eccentricity += 0.00044 * sinG + 0.000426 * cosG - 0.006 * cos2G;
    const double shift = PerihelionShift(
        0.0001 * (4.1916 * sinG - 4.3663 * cosG + 1.047 * (sin2G - cos2G)), eccentricity);
    perihelion += shift;
    meanAnomaly += -0.010343 * sinG - 0.000979 * cosG - 0.000424 * sin2G - shift;
}

void NeptuneBody::CorrectLongitude(double& longitude) const {
    if (t > -1.0 && t < 0.0) {
        // Example: at t = -0.12 this is 0.28 - 0.3255 - 0.0045, about -0.050 degrees, so the
        // longitude grows by about 0.05 degrees.
        SubtractDegrees(longitude, 0.28 + 0.31 * std::cos((t + 0.12) * kPi / 0.58) * (t - 0.93) -
                                       0.31 * (t * t));
    }
}

// Only the node and the mean anomaly move with t, and there are no periodic terms.
void PlutoBody::SetElements() {
    a = 39.438712;
    eccentricity = 0.250236;
    inclination = 0.299681;
    node = 1.9157324 + 0.5824 * t;
    perihelion = 3.91762412;
    meanAnomaly = 0.25429447 + 2.53983607 * t;
}

void PlutoBody::CorrectLongitude(double& longitude) const {
    // This window is the only one that reaches past t = 0. Example: at t = -0.33 the cosine is 1,
    // so 0.795 degrees is subtracted.
    if (t > -1.0 && t < 0.05) {
        SubtractDegrees(longitude, 0.21 + 0.585 * std::cos((t + 0.33) * kPi / 0.45));
    }
}

}  // namespace velmora
