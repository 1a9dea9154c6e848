#pragma once

#include <vector>

#include "graphics/ItemBounds.h"

namespace velmora {

// What one point of a wheel puts around its ring: a glyph (or letters) and perhaps a degree
// label, with the end of its pointer at the point's true place.
struct LabelPiece {
    double angle{0.0};  // wheel angle of the true position, radians
    GraphBox glyph;     // where the glyph draws
    GraphBox label;     // where the degree label draws; empty when there is none
    int pointerX{0};    // end of the pointer, the true position seen from outside the ring
    int pointerY{0};
    // Set by the layout when the piece left its own place: the glyph and the label are moved
    // by (shiftX, shiftY) and a leader joins the pointer's end to the glyph.
    bool moved{false};
    int glyphShiftX{0};
    int glyphShiftY{0};
    int labelShiftX{0};
    int labelShiftY{0};
    int leaderX{0};  // the leader's end at the glyph's side
    int leaderY{0};
};

// Keeps glyphs and labels of close points from overprinting each other and the fixed texts
// already drawn. Pieces that collide with nothing keep their places; the others are spread
// along a ring outside every fixed text, in the order of their true angles and no closer
// than their sizes allow, glyphs on one ring and labels on the next.
class WheelLabelLayout {
public:
    WheelLabelLayout(int centerX, int centerY) : centerX_(centerX), centerY_(centerY) {}

    // Moves what must move. With spreadAll every piece goes to the ring (a ring of points
    // with no places of their own); minRingRadius keeps the glyph ring at least that far out.
    void Place(std::vector<LabelPiece>& pieces, const std::vector<GraphBox>& fixed,
               bool spreadAll = false, double minRingRadius = 0.0) const;

    // The pieces' boxes where they stand after the layout.
    static GraphBox GlyphBoxOf(const LabelPiece& piece);
    static GraphBox LabelBoxOf(const LabelPiece& piece);

private:
    void Spread(std::vector<LabelPiece>& pieces, const std::vector<bool>& moving,
                const std::vector<GraphBox>& fixed, double minRingRadius) const;
    double FarthestCorner(const GraphBox& box) const;

    int centerX_;
    int centerY_;
};

// Wheel angles (radians) spread so that neighbours are at least `gap` apart, each group of
// crowded angles centred on their mean; the order around the circle is kept.
std::vector<double> SpreadAngles(const std::vector<double>& angles, double gap);

}  // namespace velmora
