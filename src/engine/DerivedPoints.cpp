#include "engine/DerivedPoints.h"

#include "engine/ChartEngine.h"
#include "engine/TimeScales.h"

namespace velmora {

namespace {

constexpr int kFirstCusp = kAscendant;

constexpr std::array<const char*, kFictivePointCount> kFictiveNames = {
    "Lunar Node south", "The part of chance", "The part of the mind"};

constexpr std::array<const char*, kSignTallyCount> kTallyLabels = {
    "masculine", "feminine",  "cardinals", "fixed  ", "mutable",
    "of fire",   "of earth ", "of air ",   "of water"};

}  // namespace

HousePositionArray HousePositions(const ChartRecord& record) {
    const auto& point = record.calc.point;
    HousePositionArray houses{};
    for (int p = 1; p <= kBodyCount; ++p) {
        for (int h = 1; h <= 12; ++h) {
            const double a = point[kFirstCusp + h - 1];
            double b = point[h == 12 ? kFirstCusp : kFirstCusp + h];
            double x = point[p];
            // The house that contains 0 degrees Aries: unwrap its end and the points of its
            // second half. A point exactly on a cusp is in the house the cusp opens.
            if (a > b) {
                b += 360.0;
                if (x < 180.0) x += 360.0;
            }
            if (a <= x && x < b) {
                houses[p] = static_cast<int16_t>(h);
                break;
            }
        }
    }
    return houses;
}

FictivePointArray FictivePointLongitudes(const ChartRecord& record) {
    const auto& point = record.calc.point;
    FictivePointArray fictive{};
    fictive[kSouthNode] = Normalize360(static_cast<float>(point[kNorthNode] + 180.0));
    fictive[kPartOfChance] =
        Normalize360(static_cast<float>(point[kMoon] + point[kAscendant] - point[kSun]));
    fictive[kPartOfMind] =
        Normalize360(static_cast<float>(point[kSun] + point[kAscendant] - point[kMoon]));
    return fictive;
}

std::string_view FictivePointName(int index) {
    if (index < 0 || index >= kFictivePointCount) return {};
    return kFictiveNames[index];
}

SignTally TallySigns(const ChartRecord& record) {
    SignTally tally;
    for (int p = kSun; p <= kPluto; ++p) {
        const int sign = SignOf(static_cast<float>(record.calc.point[p]));
        ++tally.count[sign % 2 != 0 ? kMasculine : kFeminine];
        // Qualities repeat every three signs from Aries, elements every four; a sign number
        // outside 1..12 (a longitude that became 360 as a single) has neither.
        if (sign < 1 || sign > 12) continue;
        ++tally.count[kCardinal + (sign - 1) % 3];
        ++tally.count[kFire + (sign - 1) % 4];
    }
    return tally;
}

std::string_view SignTallyLabel(int index) {
    if (index < 0 || index >= kSignTallyCount) return {};
    return kTallyLabels[index];
}

}  // namespace velmora
