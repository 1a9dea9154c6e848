/*
 * Lists the mid-points of every pair of points that are used in aspects and have finite
 * longitudes. Each mid-point lies halfway along the shorter arc between its pair. It also collects
 * every other used point within kMidPointReach of it. The list is ordered by longitude.
 */
#include "secondchart/MidPoints.h"

#include <algorithm>
#include <cmath>

#include "engine/TimeScales.h"

namespace velmora {

namespace {

// Signed arc from a to b, [-180, 180).
double Arc(double a, double b) {
    // fmod keeps the sign of b - a, so the result lies in (-360, 360) before folding; a=350 and
    // b=10 give -340, which becomes 20.
    double d = std::fmod(b - a, 360.0);
    if (d >= 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

}  // namespace

std::vector<MidPoint> ComputeMidPoints(const ChartRecord& record, const AspectSettings& settings) {
    std::vector<int> used;
    for (int p = 1; p <= kPointCount; ++p)
        if (settings.pointAspected[p] != 0 && std::isfinite(record.calc.point[p]))
            used.push_back(p);
    const auto& point = record.calc.point;
    std::vector<MidPoint> result;
    for (std::size_t i = 0; i < used.size(); ++i) {
        for (std::size_t j = i + 1; j < used.size(); ++j) {
            MidPoint mid;
            mid.first = used[i];
            mid.second = used[j];
            double arc = Arc(point[mid.first], point[mid.second]);
            // Exact opposition gives -180 (a=0, b=180), and turning it into +180 puts the
            // mid-point at a+90.
            if (arc == -180.0) arc = 180.0;
            // Example: 350 and 10 give an arc of 20, so the mid-point is 360, which Normalize360
            // turns into 0.
            mid.longitude = Normalize360(point[mid.first] + arc / 2.0);
            for (int p : used) {
                if (p == mid.first || p == mid.second) continue;
                if (std::fabs(Arc(mid.longitude, point[p])) <= kMidPointReach)
                    mid.near.push_back(p);
            }
            result.push_back(std::move(mid));
        }
    }
    // The stable sort keeps pair order among mid-points with equal longitudes.
    std::stable_sort(result.begin(), result.end(), [](const MidPoint& a, const MidPoint& b) {
        return a.longitude < b.longitude;
    });
    return result;
}

}  // namespace velmora
