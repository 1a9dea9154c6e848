/*
 * Finds the aspects between the points of a computed chart and weighs them. BuildAspectList tests
 * each pair of aspected points against the two signed angles of every kind in use, within the orb
 * from AspectOrb, recording kind and distance from exact. ComputeStrengths then fills each entry's
 * strength from AspectStrength (exactness times the points' ranks times a factor of the kind) and
 * scales it by DignityFactor for the sign of each point. AspectName and AspectHeading read fixed
 * tables by kind.
 */
#include "engine/Aspects.h"

#include <cmath>

#include "engine/ChartEngine.h"
#include "engine/TimeScales.h"

namespace velmora {

namespace {

// Indexed by kind minus 1; the blanks inside and after the texts are part of them.
constexpr std::array<const char*, kAspectKinds> kNames = {
    "Conjunction ", "Sextile  ",    "Square",    "Trigone  ",    "Opposition  ",
    "Semi-sextile", "Semi-square ", "Quintile ", "Sexqui-squar", "Quinconce"};

constexpr std::array<const char*, kAspectKinds> kHeadings = {
    "Conjun ction", "Sex tile",    "Square",    "Tri gone",     "Oppos ition",
    "Semi sextile", "Semi square", "Quin tile", "Sexqui-squar", "Quinconce"};

// PointId 18, the sixth cusp; as the second point of an aspect it adds 8 to the weight.
constexpr int kSixthCusp = 18;

// Rank of a point in the weight of an aspect: Sun 10, Moon 9 .. Pluto 1, Lilith 0, the node
// -1; cusps carry none.
int Rank(int point) { return (point >= 1 && point <= 12) ? 11 - point : 0; }

bool IsPair(int first, int second, int a, int b) {
    return (first == a && second == b) || (first == b && second == a);
}

// Multiplier of a conjunction beyond its factor 4, by the pair of points.
double ConjunctionPairFactor(int first, int second) {
    if (IsPair(first, second, kSun, kSaturn) || IsPair(first, second, kMoon, kMars) ||
        IsPair(first, second, kMars, kSaturn)) {
        return -1.0;
    }
    if (IsPair(first, second, kMoon, kSaturn)) return -0.7;
    if (IsPair(first, second, kSun, kMars)) return -0.6;
    return 1.0;
}

// Signs in which a point's strength is multiplied by 1.5, 0.7, 1.3 and 0.5; 0 ends a list.
struct Dignity {
    std::array<int, 2> strong;  // x 1.5
    std::array<int, 2> weak;    // x 0.7
    int raised;                 // x 1.3
    int fallen;                 // x 0.5
};
// Rows by point minus 1, Sun through Pluto; a 0 entry never equals a sign in 1..12, so it matches
// nothing.
constexpr std::array<Dignity, 10> kDignities = {{
    {{5, 0}, {11, 0}, 1, 7},   // Sun
    {{4, 0}, {10, 0}, 2, 8},   // Moon
    {{3, 6}, {9, 12}, 0, 0},   // Mercury
    {{2, 7}, {1, 8}, 12, 6},   // Venus
    {{1, 8}, {2, 7}, 10, 4},   // Mars
    {{9, 12}, {3, 6}, 4, 10},  // Jupiter
    {{10, 11}, {4, 5}, 7, 1},  // Saturn
    {{11, 0}, {5, 0}, 0, 0},   // Uranus
    {{12, 0}, {6, 0}, 0, 0},   // Neptune
    {{8, 0}, {2, 0}, 0, 0},    // Pluto
}};

bool Contains(const std::array<int, 2>& signs, int sign) {
    return signs[0] == sign || signs[1] == sign;
}

}  // namespace

std::string_view AspectName(int kind) {
    if (kind < 1 || kind > kAspectKinds) return {};
    return kNames[kind - 1];
}

std::string_view AspectHeading(int kind) {
    if (kind < 1 || kind > kAspectKinds) return {};
    return kHeadings[kind - 1];
}

int AspectOrb(const AspectSettings& settings, int first, int second, int kind) {
    if (first < 1 || first > kPointCount || second < 1 || second > kPointCount || kind < 1 ||
        kind > kAspectKinds) {
        return 0;
    }
    // A cusp above the ascendant makes the pair use the ascendant's row, whatever the other
    // point's row.
    if (first > kAscendant || second > kAscendant) return settings.orbs[kAscendant - 1][kind - 1];
    const int a = settings.orbs[first - 1][kind - 1];
    const int b = settings.orbs[second - 1][kind - 1];
    return a > b ? a : b;
}

void BuildAspectList(const ChartRecord& record, const AspectSettings& settings, AspectList& list) {
    list.clear();
    list.reserve(40);
    // Capped at all 10 kinds; a value below 1 leaves the inner loop empty, so no aspects are
    // found.
    const int kinds = settings.aspectKinds > kAspectKinds ? kAspectKinds : settings.aspectKinds;
    const auto& point = record.calc.point;
    // The node and the cusps are never the first member of a pair.
    for (int first = kSun; first <= kLilith; ++first) {
        if (settings.pointAspected[first] == 0) continue;
        for (int second = first + 1; second <= kPointCount; ++second) {
            if (settings.pointAspected[second] == 0) continue;
            // The signed separation, folded into [-180, 180] as a single.
            float d = static_cast<float>(point[first] - point[second]);
            if (d > 180.0f) d = 360.0f - d;
            if (d < -180.0f) d = 360.0f + d;
            // k runs over the signed angles: k 3 and 4 are -60 and 60, both kind 2; a pair gets
            // one entry for each angle it falls within.
            for (int k = 1; k <= 2 * kinds; ++k) {
                const int kind = (k + 1) / 2;
                const int orb = AspectOrb(settings, first, second, kind);
                const int angle = kAspectAngles[k];
                // Both bounds are strict: a separation of exactly the orb is no aspect.
                if (static_cast<float>(angle + orb) > d && static_cast<float>(angle - orb) < d) {
                    AspectEntry entry;
                    entry.first = static_cast<uint8_t>(first);
                    entry.second = static_cast<uint8_t>(second);
                    entry.kind = static_cast<uint8_t>(kind);
                    // Example: a separation of -87 against the angle -90 gives 3.
                    entry.distance = std::fabs(d - static_cast<float>(angle));
                    list.push_back(entry);
                }
            }
        }
    }
}

float AspectStrength(const AspectSettings& settings, int first, int second, int kind,
                     float distance) {
    if (first < 1 || first > kPointCount || second < 1 || second > kPointCount || kind < 1 ||
        kind > kAspectKinds) {
        return 0.0f;  // not an aspect this program can find
    }
    const int orb = AspectOrb(settings, first, second, kind);
    // Exactness: 10 for an exact aspect, falling to 0 at the orb's edge.
    float s = orb > 0 ? static_cast<float>(10.0 * std::fabs(1.0 - double(distance) / orb)) : 10.0f;
    // Example: Sun and Moon give 10 + 9 = 19; Sun and the sixth cusp give 10 + 0 + 8 = 18.
    const int weight = Rank(first) + Rank(second) + (second == kSixthCusp ? 8 : 0);
    s = static_cast<float>(weight * double(s));
    // Example: a Sun–Saturn conjunction of weight 10 + 4 = 14 and exactness 7.5 gives 105 × 4 × -1
    // = -420. Each multiplication is done in double and rounded back to float.
    switch (kind) {
        case 1:
            s = static_cast<float>(double(s) * 4.0);
            s = static_cast<float>(double(s) * ConjunctionPairFactor(first, second));
            break;
        case 2:
            s = static_cast<float>(double(s) * 2.0);
            break;
        case 3:
            s = -s;
            break;
        case 4:
            break;
        case 5:
            s = static_cast<float>(double(s) * -2.0);
            break;
        case 6:
        case 8:
        case 10:
            s = static_cast<float>(double(s) * 0.5);
            break;
        default:  // 7 and 9
            s = static_cast<float>(double(s) * -0.5);
            break;
    }
    return s;
}

void DignityFactor(int point, int sign, float& strength) {
    // Only points 1..10 have dignities; any other point, or a sign outside 1..12, leaves the
    // strength unchanged.
    if (point < 1 || point > 10 || sign < 1 || sign > 12) return;
    const Dignity& dignity = kDignities[point - 1];
    double factor = 1.0;
    // The first test that matches sets the factor: Venus in sign 12 is raised, × 1.3.
    if (Contains(dignity.strong, sign)) {
        factor = 1.5;
    } else if (Contains(dignity.weak, sign)) {
        factor = 0.7;
    } else if (dignity.raised == sign) {
        factor = 1.3;
    } else if (dignity.fallen == sign) {
        factor = 0.5;
    } else {
        return;
    }
    strength = static_cast<float>(double(strength) * factor);
}

void ComputeStrengths(const ChartRecord& record, const AspectSettings& settings, AspectList& list) {
    const auto& point = record.calc.point;
    for (AspectEntry& entry : list) {
        // Entries with a point outside 1..kPointCount get strength 0 instead of reading the point
        // array.
        if (entry.first < 1 || entry.first > kPointCount || entry.second < 1 ||
            entry.second > kPointCount) {
            entry.strength = 0.0f;
            continue;
        }
        entry.strength =
            AspectStrength(settings, entry.first, entry.second, entry.kind, entry.distance);
        // The factors of both points multiply in: a strong first point and a weak second give 1.5
        // × 0.7 = 1.05.
        DignityFactor(entry.first, SignOf(static_cast<float>(point[entry.first])), entry.strength);
        DignityFactor(entry.second, SignOf(static_cast<float>(point[entry.second])),
                      entry.strength);
    }
}

}  // namespace velmora
