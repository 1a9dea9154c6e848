/*
 * Estimates, in graph units, the area that drawing items cover. Of visits one item and returns its
 * box, OfRange unites the boxes of a run, and GraphBox supplies the union, overlap and size tests.
 * Font and alignment items change the measuring state, so the box of a text depends on the items
 * this ItemBounds visited before it.
 */
#include "graphics/ItemBounds.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace velmora {

namespace {

GraphBox Around(int x, int y, int rx, int ry) { return GraphBox{x - rx, y - ry, x + rx, y + ry}; }

}  // namespace

void GraphBox::Add(const GraphBox& other) {
    // Empty boxes add nothing, and an empty box takes the other box whole. Because of this, the
    // default box, whose right and bottom are -1, never stretches a union toward 0,0.
    if (other.Empty()) return;
    if (Empty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

bool GraphBox::Overlaps(const GraphBox& other) const {
    if (Empty() || other.Empty()) return false;
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

// For example, a 300 by 400 box has a diagonal of 500, which gives 250.
double GraphBox::HalfDiagonal() const {
    if (Empty()) return 0.0;
    return 0.5 * std::hypot(static_cast<double>(right - left), static_cast<double>(bottom - top));
}

GraphBox ItemBounds::Of(const DrawItem& item) {
    return std::visit(
        [this](const auto& it) -> GraphBox {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, ArcItem> || std::is_same_v<T, CircleItem>) {
                return Around(it.x, it.y, it.radius, it.radius);
            } else if constexpr (std::is_same_v<T, EllipseArcItem>) {
                return Around(it.x, it.y, it.radiusX, it.radiusY);
            } else if constexpr (std::is_same_v<T, LineItem>) {
                return GraphBox{std::min(it.x1, it.x2), std::min(it.y1, it.y2),
                                std::max(it.x1, it.x2), std::max(it.y1, it.y2)};
            } else if constexpr (std::is_same_v<T, TextItem>) {
                // Each character is 0.6 of the font height wide: 5 characters at size 100 give
                // 300, so a centred text starts at x - 150.
                const int width = static_cast<int>(
                    std::lround(0.6 * fontSize_ * static_cast<double>(it.text.size())));
                int left = it.x;
                if ((align_ & kHorizontalAlignMask) == kAlignCenter) left = it.x - width / 2;
                if ((align_ & kHorizontalAlignMask) == kAlignRight) left = it.x - width;
                int top = it.y;
                const uint16_t vertical = align_ & kVerticalAlignMask;
                // The baseline lies at about four fifths of the cell height.
                if (vertical == kAlignBaseline) top = it.y - fontSize_ * 4 / 5;
                if (vertical == kAlignBottom) top = it.y - fontSize_;
                return GraphBox{left, top, left + width, top + fontSize_};
            } else if constexpr (std::is_same_v<T, FontItem>) {
                // Every later text, in this call or any following one, is measured with this
                // height; texts measured before any font item use 10.
                fontSize_ = it.size;
                return GraphBox{};
            } else if constexpr (std::is_same_v<T, TextAlignItem>) {
                align_ = it.flags;
                return GraphBox{};
            } else {
                return GraphBox{};
            }
        },
        item);
}

GraphBox ItemBounds::OfRange(const std::vector<DrawItem>& items, size_t first, size_t last) {
    GraphBox box;
    // The loop stops at the end of items, so a last past the end is clipped, and a first at or
    // beyond last gives an empty box.
    for (size_t i = first; i < last && i < items.size(); ++i) box.Add(Of(items[i]));
    return box;
}

}  // namespace velmora
