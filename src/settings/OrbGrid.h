#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/text/RangeCheck.h"
#include "settings/Options.h"

// The orb grid of the orbs dialog: one field per aspect kind 1..10 and point 1..13, placed in
// the dialog's client area, and how a field's text is read back.
namespace velmora {

constexpr int kOrbFieldCount = kAspectKindCount * kOrbRows;
constexpr int kOrbFieldLimit = 2;  // characters typed and read
// An orb field may also be left empty, which reads as 0.
inline constexpr IntegerRange kOrbRange{0, 20};

struct OrbField {
    int id{0};     // control id 20 * kind + point + 100
    int kind{0};   // aspect kind 1..10, the column
    int point{0};  // PointId 1..13, the row
    int x{0};      // pixels of the client area
    int y{0};
    int width{32};
    int height{24};
};

OrbField OrbFieldOf(int kind, int point);
// All 130 fields, aspect kind by aspect kind, each from point 1 to 13.
std::array<OrbField, kOrbFieldCount> OrbFields();

// Two-line column titles of the orb grid, kinds 1..10 ("Conjun\nction" ...).
std::string OrbColumnTitle(int kind);

// The orb an orb field holds: its first two characters by the number rule (0 when they are not
// an integer).
int ReadOrb(std::string_view text);

}  // namespace velmora
