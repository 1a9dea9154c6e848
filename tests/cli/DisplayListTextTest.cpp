/*
 * Checks that DisplayItemLine writes each DrawItem kind as one line: the kind's name, then its
 * values separated by single spaces.
 */
#include <gtest/gtest.h>

#include "cli/DisplayListText.h"

namespace velmora {
namespace {

TEST(DisplayListTextTest, EveryItemKindAsOneLine) {
    struct Case {
        DrawItem item;
        const char* line;
    };
    // Colors print as eight upper-case hex digits after 0x; a Font line puts the name last so a
    // name with spaces stays whole, and an empty text still keeps the space after its coordinates.
    const Case cases[] = {
        {ArcItem{5000, 4990, 30, 330, 2500}, "Arc 5000 4990 30 330 2500"},
        {CircleItem{-12, 70000, 65535}, "Circle -12 70000 65535"},
        {EllipseArcItem{1, 2, 3, 4, 5, 6}, "EllipseArc 1 2 3 4 5 6"},
        {LineItem{454, 0, 9534, 9228}, "Line 454 0 9534 9228"},
        {TextItem{10, 20, "MH 12.05 R"}, "Text 10 20 MH 12.05 R"},
        {TextItem{10, 20, ""}, "Text 10 20 "},
        {PenColorItem{0x0100000D}, "PenColor 0x0100000D"},
        {BrushItem{0x00ABCDEF}, "Brush 0x00ABCDEF"},
        {TextColorItem{0xFFFFFFFF}, "TextColor 0xFFFFFFFF"},
        {PenStyleItem{2, 0}, "PenStyle 2 0"},
        {TextAlignItem{24}, "TextAlign 24"},
        {FontItem{"Wingdings", 2, -900, 240}, "Font 2 -900 240 Wingdings"},
        {FontItem{"Courier New", 0, 0, 80}, "Font 0 0 80 Courier New"},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayItemLine(c.item), c.line);
}

}  // namespace
}  // namespace velmora
