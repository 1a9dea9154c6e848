/*
 * Builds the model for an EphemerisChoice and holds the titles of all nine house systems, indexed
 * by HouseSystemId.
 */
#include "engine/Ephemeris.h"

#include <array>

#include "engine/ChartEngine.h"
#include "engine/ClassicEphemeris.h"
#include "engine/PreciseEphemeris.h"

namespace velmora {

namespace {

constexpr std::array<std::string_view, kHouseSystemCount> kHouseSystemTitles = {
    "Placidus", "Campanus",   "Montroyal",  "Equal",      "Koch",
    "Porphyry", "Whole sign", "Alcabitius", "Topocentric"};

}  // namespace

std::unique_ptr<Ephemeris> MakeEphemeris(const EphemerisChoice& choice) {
    // Only the precise model receives the node and house-system parts of the choice; any other
    // kind gets Classic.
    if (choice.kind == EphemerisKind::kPrecise) {
        return std::make_unique<PreciseEphemeris>(choice.node, choice.houseSystem);
    }
    return std::make_unique<ClassicEphemeris>();
}

void ComputeChart(ChartRecord& record, const EphemerisChoice& choice) {
    // Classic needs no object: the clock and line graphs recompute on every step.
    if (choice.kind == EphemerisKind::kClassic) {
        ComputeChart(record);
        return;
    }
    // The model object is built for this one call and destroyed at the end of the statement.
    MakeEphemeris(choice)->ComputeChart(record);
}

std::string_view HouseSystemTitle(int houseSystem) {
    // Rejects values such as kRecordHouseSystem (-1) before they index the table.
    if (houseSystem < 0 || houseSystem >= kHouseSystemCount) return {};
    return kHouseSystemTitles[static_cast<size_t>(houseSystem)];
}

}  // namespace velmora
