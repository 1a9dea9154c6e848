#pragma once

#include <cstddef>
#include <utility>
#include <variant>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/DeviceMapping.h"
#include "graphics/DrawItem.h"

namespace velmora {

// The pen and font descriptions that the items of one replay modify; every replay starts
// from fresh ones, so a replay never depends on an earlier one.
struct ReplayState {
    PenDescription pen;
    FontDescription font;
};

// Draws one item onto the canvas under the mapping.
void DrawOne(const DrawItem& item, Canvas& canvas, const DeviceMapping& mapping,
             ReplayState& state);

// The ordered list of drawing items of one graph: appended to while the graph is built,
// then replayed as often as needed onto any device.
class DisplayList {
public:
    static constexpr size_t kInitialCapacity = 300;

    DisplayList() { items_.reserve(kInitialCapacity); }

    template <typename Item>
    void Append(Item item) {
        items_.emplace_back(std::in_place_type<Item>, std::move(item));
    }
    void Clear() { items_.clear(); }
    // Drops the items from position `size` on; a builder that measured a trial drawing.
    void Truncate(size_t size) {
        if (size < items_.size()) items_.resize(size);
    }

    const std::vector<DrawItem>& Items() const { return items_; }
    size_t Size() const { return items_.size(); }
    const DrawItem& operator[](size_t i) const { return items_[i]; }

    // Sets up a black one-pixel solid pen, a solid brush of the background colour, the
    // default symbol font, transparent background and the text colour; replays every item
    // first to last; then puts back the pen, brush and font the canvas had before.
    void Draw(Canvas& canvas, const DeviceMapping& mapping, ColorRef background,
              ColorRef textColor) const;

private:
    std::vector<DrawItem> items_;
};

}  // namespace velmora
