#include "settings/Margins.h"

#include <cmath>
#include <limits>

#include "engine/text/EntryFields.h"

namespace velmora {

namespace {

// Rows: from pica, cm, inch; columns: to pica, cm, inch.
constexpr double kMarginFactors[3][3] = {{1.0, 0.254, 0.1}, {3.9, 1.0, 0.39}, {10.0, 2.54, 1.0}};

int UnitIndex(int unit) { return unit >= 0 && unit <= 2 ? unit : kMarginPica; }

int16_t ToStoredMargin(double value) {
    // A typed or converted value beyond what the record holds keeps the nearest it can hold.
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded)) return 0;
    if (rounded > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (rounded < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(rounded);
}

}  // namespace

int16_t ReadMargin(std::string_view text) {
    return ToStoredMargin(ReadReal(text.substr(0, kMarginFieldWidth)) * 100.0);
}

double MarginFactor(int from, int to) { return kMarginFactors[UnitIndex(from)][UnitIndex(to)]; }

int16_t ConvertMargin(int16_t margin, int from, int to) {
    return ToStoredMargin(margin * MarginFactor(from, to));
}

void ConvertMargins(Options& options, int oldUnit) {
    const int newUnit = options.marginUnit;
    if (newUnit == oldUnit) return;
    for (int16_t* margin :
         {&options.marginLeft, &options.marginRight, &options.marginTop, &options.marginBottom})
        *margin = ConvertMargin(*margin, oldUnit, newUnit);
}

}  // namespace velmora
