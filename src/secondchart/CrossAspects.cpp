/*
 * Finds aspects between the points of two computed charts. Each pair of points is checked by
 * Formed, their separation is folded as the natal search folds it, and it is tested against every
 * aspect angle within its orb. Each hit records its distance from the exact angle and a strength,
 * which is then scaled by the dignity of both points. TotalsOf adds the strengths into the
 * report's AspectTotals.
 */
#include "secondchart/CrossAspects.h"

#include <cmath>

#include "engine/ChartEngine.h"
#include "engine/TimeScales.h"

namespace velmora {

namespace {

// A pair is rejected if either id is out of range or either point is switched off for aspects; the
// smaller id must be at most kLilith.
bool Formed(int a, int b, const AspectSettings& settings) {
    if (a < 1 || a > kPointCount || b < 1 || b > kPointCount) return false;
    if (settings.pointAspected[a] == 0 || settings.pointAspected[b] == 0) return false;
    // The natal search never starts a pair with the node or a cusp.
    return (a < b ? a : b) <= kLilith;
}

}  // namespace

void AppendCrossAspects(int a, double longitudeA, int b, double longitudeB,
                        const AspectSettings& settings, CrossAspectList& list) {
    if (!Formed(a, b, settings)) return;
    // The pair in the natal order: the smaller id first, its longitude first in the
    // separation, folded into [-180, 180] as a single exactly as the natal search does.
    const bool aFirst = a <= b;
    const int low = aFirst ? a : b;
    const int high = aFirst ? b : a;
    const double lowLongitude = aFirst ? longitudeA : longitudeB;
    const double highLongitude = aFirst ? longitudeB : longitudeA;
    // The separation is folded only once: low at 10 and high at 250 give -240, which becomes 120;
    // low at 300 and high at 20 give 280, which becomes 80.
    float d = static_cast<float>(lowLongitude - highLongitude);
    if (d > 180.0f) d = 360.0f - d;
    if (d < -180.0f) d = 360.0f + d;
    // The settings' kind count is capped at kAspectKinds so the loop stays inside the angle table.
    const int kinds = settings.aspectKinds > kAspectKinds ? kAspectKinds : settings.aspectKinds;
    // Each kind has two entries in kAspectAngles, k = 2*kind-1 and k = 2*kind, and (k+1)/2 maps
    // both of them back to that kind.
    for (int k = 1; k <= 2 * kinds; ++k) {
        const int kind = (k + 1) / 2;
        const int orb = AspectOrb(settings, low, high, kind);
        const int angle = kAspectAngles[k];
        // Both bounds are strict, so a separation of exactly angle ± orb forms no aspect.
        if (static_cast<float>(angle + orb) > d && static_cast<float>(angle - orb) < d) {
            CrossAspect found;
            found.first = static_cast<uint8_t>(a);
            found.second = static_cast<uint8_t>(b);
            found.kind = static_cast<uint8_t>(kind);
            found.distance = std::fabs(d - static_cast<float>(angle));
            found.strength = AspectStrength(settings, low, high, kind, found.distance);
            // Each point's dignity comes from its sign at its own longitude, so each one is judged
            // in its own chart.
            DignityFactor(low, SignOf(static_cast<float>(lowLongitude)), found.strength);
            DignityFactor(high, SignOf(static_cast<float>(highLongitude)), found.strength);
            list.push_back(found);
        }
    }
}

CrossAspectList FindCrossAspects(const ChartRecord& first, const ChartRecord& second,
                                 const AspectSettings& settings) {
    CrossAspectList list;
    // The pairs are ordered: a runs over the first chart and b over the second, so Sun–Moon and
    // Moon–Sun are checked separately.
    for (int a = 1; a <= kPointCount; ++a) {
        for (int b = 1; b <= kPointCount; ++b) {
            AppendCrossAspects(a, first.calc.point[a], b, second.calc.point[b], settings, list);
        }
    }
    return list;
}

AspectTotals TotalsOf(const CrossAspectList& aspects) {
    AspectTotals totals;
    for (const CrossAspect& aspect : aspects) totals.Add(aspect.strength);
    return totals;
}

}  // namespace velmora
