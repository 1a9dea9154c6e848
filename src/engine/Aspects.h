#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ChartRecord.h"

// The aspects between the points of a computed chart and their signed strengths.
namespace velmora {

constexpr int kAspectKinds = 10;  // 1 conjunction .. 10 quincunx

// One aspect found between two points.
struct AspectEntry {
    uint8_t first{0};   // PointId 1..11
    uint8_t second{0};  // PointId above first, up to 24
    uint8_t kind{0};    // aspect kind 1..10
    float distance{0};  // degrees from the exact aspect, never negative
    float strength{0};  // signed strength; 0 until ComputeStrengths

    friend bool operator==(const AspectEntry&, const AspectEntry&) = default;
};

// The aspects of a chart in the order they were found.
using AspectList = std::vector<AspectEntry>;

// The settings that choose and weigh the aspects, taken from the options.
struct AspectSettings {
    int aspectKinds{0};  // kinds in use: 5 the major kinds 1..5, 10 all; below 1 none
    std::array<int16_t, kPointCount + 1> pointAspected{};  // by PointId; not 0 takes part
    // Orb in whole degrees of row r (PointId 1..13, the 13th the ascendant's row) and aspect
    // kind k at orbs[r - 1][k - 1].
    std::array<std::array<uint8_t, kAspectKinds>, 13> orbs{};
};

// The two signed angles of each kind, in degrees: entry k (1..20) belongs to kind (k + 1) / 2.
// Index 0 is unused.
inline constexpr std::array<int16_t, 2 * kAspectKinds + 1> kAspectAngles = {
    0,   0,  360, -60, 60,  -90, 90,   -120, 120,  -180, 180,
    -30, 30, -45, 45,  -72, 72,  -135, 135,  -150, 150};

// Display name of a kind ("Conjunction ", "Sextile  ", ...), empty outside 1..10.
std::string_view AspectName(int kind);
// The same names with a blank where a column heading may break ("Conjun ction").
std::string_view AspectHeading(int kind);

// The orb of an aspect kind between two points: the ascendant's row when a point is a cusp
// above the ascendant, else the larger of the two points' rows.
int AspectOrb(const AspectSettings& settings, int first, int second, int kind);

// Clears the list and appends the aspects of the computed record.
void BuildAspectList(const ChartRecord& record, const AspectSettings& settings, AspectList& list);

// Strength of an aspect before the dignities of its points.
float AspectStrength(const AspectSettings& settings, int first, int second, int kind,
                     float distance);

// Multiplies the strength by the dignity of the point in the sign (1 Aries .. 12 Pisces);
// points and signs without a dignity leave it unchanged.
void DignityFactor(int point, int sign, float& strength);

// Sets the strength of every entry from its aspect and the signs of its two points, as the
// record stores them (sidereal signs in the sidereal zodiac).
void ComputeStrengths(const ChartRecord& record, const AspectSettings& settings, AspectList& list);

}  // namespace velmora
