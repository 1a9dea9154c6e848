#pragma once

#include <cstdint>
#include <string_view>

#include "settings/Options.h"

// The page margins as the page setup edits them. Margins are stored x 100 in the margin unit.
// A margin field shows the value / 100 with 2 decimals; its first 5 characters are read as a
// decimal number, x 100, rounded to the nearest (half to even) and held within the stored
// 16-bit range.
namespace velmora {

constexpr int kMarginFieldWidth = 5;
constexpr int kMarginDecimals = 2;
int16_t ReadMargin(std::string_view text);

// Factor turning a margin in unit `from` into unit `to` (0 pica, 1 cm, 2 inch). The table is
// not symmetric: pica to cm and back turns 800 into 203 and then 792. A unit outside 0..2 counts
// as pica.
double MarginFactor(int from, int to);
int16_t ConvertMargin(int16_t margin, int from, int to);
// When marginUnit differs from oldUnit, converts the four margins from oldUnit to marginUnit.
void ConvertMargins(Options& options, int oldUnit);

}  // namespace velmora
