#pragma once

#include <cstddef>
#include <vector>

#include "graphics/DrawItem.h"

namespace velmora {

// An axis-aligned box in graph units; left <= right and top <= bottom once anything is in it.
struct GraphBox {
    int left{0};
    int top{0};
    int right{-1};
    int bottom{-1};

    bool Empty() const { return right < left || bottom < top; }
    void Add(const GraphBox& other);
    // Whether the interiors meet; boxes that only touch do not overlap.
    bool Overlaps(const GraphBox& other) const;
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
    // Half the diagonal: the radius of a circle around the centre that holds the box.
    double HalfDiagonal() const;
};

// Estimates where a run of items draws, item by item, in graph units. Arcs count as their
// whole circle or ellipse; a text counts as a monospace line whose characters are 0.6 of the
// font height wide, placed by the last text alignment. Pen and colour items draw nothing.
class ItemBounds {
public:
    // The box of one item; empty for the items that draw nothing. Font and alignment items
    // update the state that later texts are measured with.
    GraphBox Of(const DrawItem& item);
    // The union of the boxes of items [first, last).
    GraphBox OfRange(const std::vector<DrawItem>& items, size_t first, size_t last);

private:
    int fontSize_{10};
    uint16_t align_{0};
};

}  // namespace velmora
