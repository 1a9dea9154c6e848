#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ChartRecord.h"

// Quantities derived from a computed chart for the listing and the interpretation: the house
// of each body, the fictive points and the counts of the bodies by sign.
namespace velmora {

// House 1..12 of each PointId 1..12; index 0 unused. A point whose longitude lies in no house
// (possible only with damaged cusps or longitudes) gets 0.
using HousePositionArray = std::array<int16_t, kBodyCount + 1>;

HousePositionArray HousePositions(const ChartRecord& record);

// The south lunar node, the part of chance and the part of the mind, degrees in [0, 360).
enum FictivePoint { kSouthNode = 0, kPartOfChance = 1, kPartOfMind = 2 };
constexpr int kFictivePointCount = 3;
using FictivePointArray = std::array<float, kFictivePointCount>;

FictivePointArray FictivePointLongitudes(const ChartRecord& record);

// "Lunar Node south", "The part of chance", "The part of the mind"; empty outside 0..2.
std::string_view FictivePointName(int index);

// Counts of the ten bodies Sun .. Pluto by the polarity, quality and element of their signs.
enum SignTallyIndex {
    kMasculine = 0,
    kFeminine,
    kCardinal,
    kFixed,
    kMutable,
    kFire,
    kEarth,
    kAir,
    kWater,
};
constexpr int kSignTallyCount = 9;

struct SignTally {
    std::array<uint8_t, kSignTallyCount> count{};

    friend bool operator==(const SignTally&, const SignTally&) = default;
};

SignTally TallySigns(const ChartRecord& record);

// The word before every tally label.
inline constexpr const char* kSignTallyWord = "Signs ";
// "masculine", "feminine", "cardinals", "fixed  ", "mutable", "of fire", "of earth ",
// "of air ", "of water"; empty outside 0..8.
std::string_view SignTallyLabel(int index);

}  // namespace velmora
