/*
 * Builds the orb grid of the orbs dialog: OrbFields lays out one field per aspect kind and point
 * through OrbFieldOf, column by column, and ReadOrb reads a field's text back.
 */
#include "settings/OrbGrid.h"

#include "engine/text/NumberRule.h"

namespace velmora {

namespace {

constexpr std::array<const char*, kAspectKindCount> kOrbColumnTitles = {
    "Conjun ction", "Sex tile",    "Square",    "Tri gone",     "Oppos ition",
    "Semi sextile", "Semi square", "Quin tile", "Sexqui-squar", "Quinconce"};

}  // namespace

OrbField OrbFieldOf(int kind, int point) {
    OrbField field;
    // Kind 1 and point 1 give id 121 at (84, 40); ids stay distinct because point stays below 20.
    field.id = 20 * kind + point + 100;
    field.kind = kind;
    field.point = point;
    field.x = 48 * kind + 36;
    field.y = 24 * point + 16;
    return field;
}

std::array<OrbField, kOrbFieldCount> OrbFields() {
    std::array<OrbField, kOrbFieldCount> fields;
    std::size_t next = 0;
    for (int kind = 1; kind <= kAspectKindCount; ++kind)
        for (int point = 1; point <= kOrbRows; ++point) fields[next++] = OrbFieldOf(kind, point);
    return fields;
}

std::string OrbColumnTitle(int kind) {
    // Kinds outside 1..10 give an empty title.
    if (kind < 1 || kind > kAspectKindCount) return {};
    return kOrbColumnTitles[static_cast<std::size_t>(kind - 1)];
}

int ReadOrb(std::string_view text) { return FieldInteger(text.substr(0, kOrbFieldLimit)); }

}  // namespace velmora
