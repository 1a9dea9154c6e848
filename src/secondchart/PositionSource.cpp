#include "secondchart/PositionSource.h"

#include "secondchart/ClassicPositions.h"
#include "secondchart/PrecisePositions.h"

namespace velmora {

std::unique_ptr<PositionSource> MakePositionSource(const ChartRecord& reference,
                                                   const EphemerisChoice& choice) {
    // Classic positions come from the chart computation itself, so a transit found at a
    // minute shows the very longitude a chart of that minute stores.
    if (choice.kind == EphemerisKind::kClassic)
        return std::make_unique<ClassicPositions>(reference);
    return std::make_unique<PrecisePositions>(reference, choice.node);
}

std::string_view EphemerisTitle(EphemerisKind kind) {
    return kind == EphemerisKind::kPrecise ? "Precise" : "Classic";
}

}  // namespace velmora
