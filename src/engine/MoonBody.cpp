#include "engine/MoonBody.h"

#include <cmath>
#include <numbers>

#include "engine/TimeScales.h"

namespace velmora {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double ToDegrees(double radians) { return radians * 180.0 / kPi; }

}  // namespace

MoonBody::MoonBody(double t) : OrbitBody(t) {
    const double t2 = t * t;
    const double d = 5.19846674 + 7771.37715 * t - 0.0000285 * t2;  // mean elongation
    const double f = 1.62790523 + 8433.46616 * t - 0.0000594 * t2;  // argument of latitude
    const double m = 6.24006001 + 628.303111 * t;                   // Sun's mean anomaly
    const double mm = 2.3555559 + 8328.69143 * t + 0.0001569 * t2;  // Moon's mean anomaly
    const double meanLongitude = 3.8103444 + 8399.70911 * t - 0.0000232 * t2;

    // The terms are added one by one in this order.
    double lambda = meanLongitude;
    lambda += 0.1097598 * std::sin(mm);
    lambda += 0.0037648 * std::sin(2.0 * mm);
    lambda += -0.0032393 * std::sin(m);
    lambda += 0.00071558 * std::sin(mm - m);
    lambda += -0.0005323 * std::sin(m + mm);
    lambda += 0.0114901 * std::sin(2.0 * d);
    lambda += 0.0010263 * std::sin(2.0 * d - 2.0 * mm);
    lambda += 0.0009983 * std::sin(2.0 * d - m - mm);
    lambda += 0.022233555 * std::sin(2.0 * d - mm);
    lambda += 0.00093026 * std::sin(2.0 * d + mm);
    lambda += 0.0008011 * std::sin(2.0 * d - m);
    lambda += -0.00060582 * std::sin(d);
    lambda += 0.000267 * std::sin(2.0 * d - 2.0 * f);
    lambda += -0.0019949 * std::sin(2.0 * f);
    lambda += -0.000219 * std::sin(2.0 * f + mm);
    lambda += -0.000192 * std::sin(2.0 * f - mm);

    lambda = std::fmod(lambda, kTwoPi);
    if (lambda < 0.0) lambda += kTwoPi;
    // Normalize360 also catches a value just below 2 pi that rounds to 360 degrees, and a
    // non-finite T.
    moonLongitude = Normalize360(ToDegrees(lambda));

    const double perigee = 1.4547885 + 71.0176866 * t - 0.000018 * t2;
    lilith = Normalize360(ToDegrees(perigee + kPi));

    const double node =
        2.1824392 - 33.7570446 * t + 0.000036 * t2 + 0.026470826 * std::sin(2.0 * f - 2.0 * d);
    northNode = Normalize360(ToDegrees(node));
}

}  // namespace velmora
