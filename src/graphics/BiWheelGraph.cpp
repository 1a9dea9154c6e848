/*
 * Builds the display list of the two-chart graph. The constructor sets up the inner wheel through
 * ChartGraph's protected constructor with a smaller radius and glyph unit. Build draws the inner
 * zodiac, cusps and points, then measures how far they reach to place the outer ring, then draws
 * the outer chart's points, the cross aspects and the title. Outer labels are planned as the inner
 * ones are: each glyph and label is drawn, measured, removed again, spread by WheelLabelLayout,
 * and then drawn at the placed spot. ringRadius_ holds a value only after Build.
 */
#include "graphics/BiWheelGraph.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/ChartEngine.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"
#include "graphics/ItemBounds.h"

namespace velmora {

namespace {

// Space between the inner wheel's farthest text and the outer ring, and the length of the
// ticks that mark the outer points on it, graph units.
constexpr int kRingGap = 120;
constexpr int kTickLength = 120;
constexpr uint16_t kCentredOnBaseline = kAlignCenter | kAlignBaseline;

// The name and first name are joined by one blank only when both are present. Name "X" with first
// name "Y" gives "X Y"; an empty name gives just "Y".
std::string NameOf(const ChartRecord& record) {
    std::string name = FieldText(record.name);
    const std::string first = FieldText(record.firstName);
    if (!first.empty()) name += (name.empty() ? "" : " ") + first;
    return name;
}

}  // namespace

// The base gets kRadiusFraction rather than WheelRadiusFraction, so the inner wheel is smaller
// whatever the degree setting.
BiWheelGraph::BiWheelGraph(const ChartRecord& inner, const ChartRecord& outer,
                           AspectList crossAspects, const Options& options)
    : ChartGraph(inner, options, 0.5f, kRadiusFraction),
      outer_(outer),
      crossAspects_(std::move(crossAspects)) {
    // The base constructor sets kGlyphUnit, so the smaller unit must be set here, before Build
    // draws anything.
    glyphUnit_ = kBiWheelGlyphUnit;
    // The qualified call runs this class's Build without virtual dispatch.
    BiWheelGraph::Build(options);
}

// The list is cleared so Build can run again. DrawOuterRing measures everything drawn before it,
// so the zodiac, cusps and points must come first. The aspects and title come after and do not
// move the ring.
void BiWheelGraph::Build(const Options& options) {
    items_.Clear();
    BeginBuild(options);
    Writer().AddPenColor(GraphColor(1));
    DrawZodiacRing();
    DrawCusps(record_);
    DrawPoints(record_);
    DrawOuterRing();
    DrawAspects(crossAspects_, record_, outer_);
    DrawTitle();
    EndBuild();
}

// For each non-empty box, takes the farther horizontal and vertical edge from the centre; the
// hypotenuse is the distance to its farthest corner. A box 100 to 300 right of the centre and 50
// above to 150 below gives hypot(300, 150) ≈ 335.4, rounded up to 336.
int BiWheelGraph::Reach() const {
    ItemBounds bounds;
    double reach = 0.0;
    for (const DrawItem& item : items_.Items()) {
        const GraphBox box = bounds.Of(item);
        if (box.Empty()) continue;
        const double dx = std::max(std::abs(box.left - centerX_), std::abs(box.right - centerX_));
        const double dy = std::max(std::abs(box.top - centerY_), std::abs(box.bottom - centerY_));
        reach = std::max(reach, std::hypot(dx, dy));
    }
    return static_cast<int>(std::ceil(reach));
}

void BiWheelGraph::DrawOuterRing() {
    DisplayListWriter& w = Writer();
    const Options& options = BuildOptions();
    // The ring lies just outside whatever the inner wheel drew, crowded or not.
    ringRadius_ = std::min(Reach() + kRingGap, 32767);
    // ringRadius_ was capped at 32767 just above, so the uint16_t cast cannot wrap.
    w.AddPenColor(GraphColor(2));
    w.AddPenStyle(kPenSolid, 1);
    w.AddCircle(centerX_, centerY_, static_cast<uint16_t>(ringRadius_));

    // Each outer point is measured at its tick, then every one is spread on the rings
    // beyond it; a leader joins the tick to the glyph.
    std::vector<LabelPiece> pieces;
    // ids[k] names the point of pieces[k]; the drawing loop below relies on this pairing.
    std::vector<int> ids;
    const int s = glyphUnit_;
    // Only points 1 to 12 are placed, and only those that pointShown enables.
    for (int i = 1; i <= 12; ++i) {
        if (options.pointShown[i] == 0) continue;
        const double t = AngleOf(outer_.calc.point[i]);
        LabelPiece piece;
        piece.angle = t;
        int16_t tx = 0;
        int16_t ty = 0;
        // The tick ends kTickLength beyond the ring, and that end is the pointer the layout
        // spreads glyphs from.
        Polar(t, ringRadius_ + kTickLength, tx, ty);
        piece.pointerX = tx;
        piece.pointerY = ty;
        ids.push_back(i);
        // The glyph and the label are drawn with their anchor at the tick's end, measured,
        // and taken back out of the list.
        const size_t before = items_.Size();
        // Items added from `before` on belong to this point, so the glyph's box covers however
        // many shapes it needed.
        if (options.useSymbols != 0) {
            DrawGlyph(i, tx, ty);
        } else {
            w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(3 * s));
            w.AddTextAlign(kCentredOnBaseline);
            w.AddText(tx, ToGraphUnits(ty + s), PointAbbreviation(i));
        }
        ItemBounds glyphBounds;
        piece.glyph = glyphBounds.OfRange(items_.Items(), before, items_.Size());
        const size_t labelFrom = items_.Size();
        if (options.hideDegrees == 0) {
            w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(RoundToInt(2.5 * s)));
            w.AddTextAlign(kCentredOnBaseline);
            w.AddText(tx, ty, DegreeText(t, outer_.calc.retrograde[i] != 0));
            ItemBounds labelBounds;
            piece.label = labelBounds.OfRange(items_.Items(), labelFrom, items_.Size());
        }
        // Both glyph and label are removed, restoring the list for the next point and for the
        // final drawing.
        items_.Truncate(before);
        pieces.push_back(piece);
    }
    // The largest glyph half-diagonal pushes the layout's ring clear of the tick ends.
    const double glyphSize = [&] {
        double size = 0;
        for (const LabelPiece& p : pieces) size = std::max(size, p.glyph.HalfDiagonal());
        return size;
    }();
    // The start radius is ring + tick + glyph + gap. For example, 2000 + 120 + 150 + 120 = 2390.
    WheelLabelLayout(centerX_, centerY_)
        .Place(pieces, {}, true, ringRadius_ + kTickLength + glyphSize + kRingGap);

    for (size_t k = 0; k < pieces.size(); ++k) {
        const int i = ids[k];
        const LabelPiece& p = pieces[k];
        const double t = p.angle;
        // Colour 3 + i matches the one DrawPoints uses for the same point on the inner wheel.
        w.AddPenColor(GraphColor(3 + i));
        w.AddPenStyle(kPenSolid, 1);
        int16_t x1 = 0;
        int16_t y1 = 0;
        Polar(t, ringRadius_, x1, y1);
        // Two segments are drawn: ring to tick end, then tick end to the leader point the layout
        // chose.
        w.AddLine(x1, y1, ToGraphUnits(p.pointerX), ToGraphUnits(p.pointerY));
        w.AddLine(ToGraphUnits(p.pointerX), ToGraphUnits(p.pointerY), ToGraphUnits(p.leaderX),
                  ToGraphUnits(p.leaderY));
        // The glyph and label stand at the layout's offsets from the pointer.
        const int gx = p.pointerX + p.glyphShiftX;
        const int gy = p.pointerY + p.glyphShiftY;
        if (options.hideDegrees == 0) {
            w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(RoundToInt(2.5 * s)));
            w.AddTextAlign(kCentredOnBaseline);
            w.AddText(ToGraphUnits(p.pointerX + p.labelShiftX),
                      ToGraphUnits(p.pointerY + p.labelShiftY),
                      DegreeText(t, outer_.calc.retrograde[i] != 0));
        }
        if (options.useSymbols != 0) {
            DrawGlyph(i, gx, gy);
        } else {
            w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(3 * s));
            w.AddTextAlign(kCentredOnBaseline);
            // Text glyphs are lowered by s, as in the measuring pass, so they land where they were
            // measured.
            w.AddText(ToGraphUnits(gx), ToGraphUnits(gy + s), PointAbbreviation(i));
        }
    }
}

// Uses the base kGlyphUnit, not the smaller glyph unit, so the title keeps the single wheel's text
// size. The second line sits one font height (3 units) below the first.
void BiWheelGraph::DrawTitle() {
    DisplayListWriter& w = Writer();
    const int16_t order = BuildOptions().dateOrder;
    const std::string inner = NameOf(record_) + "  " + DateToText(record_.birthTime, order) + " " +
                              TimeToText(record_.birthTime);
    const std::string outer = NameOf(outer_) + "  " + DateToText(outer_.birthTime, order) + " " +
                              TimeToText(outer_.birthTime);
    w.AddPenColor(GraphColor(1));
    w.AddFont("Courier New", 0, 0, static_cast<uint16_t>(3 * ChartGraph::kGlyphUnit));
    w.AddTextAlign(kAlignLeft | kAlignTop);
    w.AddText(0, 0, inner);
    w.AddText(0, static_cast<int16_t>(3 * ChartGraph::kGlyphUnit), outer);
}

}  // namespace velmora
