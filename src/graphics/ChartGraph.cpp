/*
 * Builds and draws the display list of a chart wheel. The constructor fixes the rotation, the
 * centre and the two zodiac radii. Build, between BeginBuild and EndBuild, draws the zodiac ring,
 * cusps, points and aspects into items_, and Draw replays the list onto a Canvas. The steps pass
 * scratch state through members (angle1_, angle2_, x1_/y1_, x2_/y2_), so a caller must set angle1_
 * before DrawCusp or DrawPoint reads it. Point labels are planned first: each point is drawn into
 * a scratch list, measured, spread by WheelLabelLayout, and drawn for real with the offsets kept
 * in pieces_.
 */
#include "graphics/ChartGraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/ChartEngine.h"
#include "engine/TimeScales.h"
#include "graphics/ItemBounds.h"

namespace velmora {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiansToDegrees = 57.29577951308232;

// The wheel writes the house labels centred under the cusp lines, without the trailing
// blanks the listings use for their columns.
constexpr std::array<std::string_view, 13> kHouseLabels = {
    "", "RS", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "MH", "XI", "XII"};

// The first of the twelve zodiac codes of the symbol font ("^" is Aries, "i" Pisces).
constexpr char kFirstSignSymbol = 94;

constexpr std::string_view kMonospaceFace = "Courier New";
constexpr std::string_view kSymbolFace = "Wingdings";
constexpr uint16_t kSymbolCharSet = 2;
constexpr uint16_t kCentredOnBaseline = kAlignCenter | kAlignBaseline;

// A longitude of the record; a damaged point number reads as 0 degrees.
double PointLongitude(const ChartRecord& record, int point) {
    if (point < 1 || point > kPointCount) return 0.0;
    return record.calc.point[point];
}

// G rounds a double before converting. Size clamps to 0..65535 so the uint16_t cast cannot wrap:
// Size(-5) is 0 and Size(70000) is 65535.
int16_t G(int value) { return ToGraphUnits(value); }
int16_t G(double value) { return ToGraphUnits(RoundToInt(value)); }
uint16_t Size(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 65535)); }

}  // namespace

// With the degree labels hidden there is room for a larger wheel: 0.19 of the 10000-unit width
// instead of 0.17.
float ChartGraph::WheelRadiusFraction(const Options& options) {
    return options.hideDegrees == 0 ? 0.17f : 0.19f;
}

// Works on a 10000-unit scale. centreFraction 0.5 puts the centre at x 5000, and y is always 5000.
// A radius fraction of 0.17 at zoom 1 gives an inner radius of 1700 and an outer radius of 1700 ×
// 1.35 = 2295.
ChartGraph::ChartGraph(const ChartRecord& record, const Options& options, float centreFraction,
                       float radiusFraction)
    : record_(record) {
    // The rotation is in radians and puts the ascendant at angle 0 (left). A nonzero startAtAries
    // puts 0 Aries there instead.
    rotation_ = options.startAtAries != 0
                    ? 0.0f
                    : static_cast<float>(record_.calc.point[kAscendant] * kPi / 180.0);
    centerX_ = G(static_cast<double>(centreFraction) * 10000.0);
    centerY_ = 5000;
    innerRadius_ = G(static_cast<double>(radiusFraction) * 10000.0 * options.GraphZoomInUse());
    outerRadius_ = G(innerRadius_ * 1.35);
    glyphUnit_ = kGlyphUnit;
}

ChartGraph::ChartGraph(const ChartRecord& record, const Options& options)
    : ChartGraph(record, options, 0.5f, WheelRadiusFraction(options)) {
    // The public constructor builds the plain wheel at once.
    ChartGraph::Build(options);
}

// options_ and writer_ are only valid between BeginBuild and EndBuild. GraphColor dereferences
// options_, so it must not be called outside a build.
void ChartGraph::BeginBuild(const Options& options) {
    options_ = &options;
    writer_.emplace(items_);
}

// Clearing options_ leaves no pointer to the caller's options after the build.
void ChartGraph::EndBuild() {
    writer_.reset();
    options_ = nullptr;
}

// Aspects are computed afresh from the record and the options' aspect settings at each build;
// reserve(40) only presizes the list.
void ChartGraph::Build(const Options& options) {
    BeginBuild(options);
    Writer().AddPenColor(GraphColor(1));
    DrawZodiacRing();
    DrawCusps(record_);
    DrawPoints(record_);
    AspectList aspects;
    aspects.reserve(40);
    BuildAspectList(record_, AspectSettingsOf(options), aspects);
    DrawAspects(aspects, record_, record_);
    EndBuild();
}

// Replays the built list, handing it the first two graph colours of the options passed here.
void ChartGraph::Draw(Canvas& canvas, const DeviceMapping& mapping, const Options& options) const {
    items_.Draw(canvas, mapping, options.graphColors[0], options.graphColors[1]);
}

// Angle 0 points left of the centre, and growing angles turn towards the bottom, because x
// subtracts the cosine and y (pointing down) adds the sine. t = π/2 with r = 1000 from (5000,
// 5000) gives (5000, 6000).
void ChartGraph::Polar(double t, double r, int16_t& x, int16_t& y) const {
    x = G(centerX_ - RoundToInt(r * std::cos(t)));
    y = G(centerY_ + RoundToInt(r * std::sin(t)));
}

// Degrees become radians, less the rotation, so the rotation's longitude lands at angle 0.
float ChartGraph::AngleOf(double longitude) const {
    return static_cast<float>(longitude * kPi / 180.0 - rotation_);
}

ColorRef ChartGraph::GraphColor(int index) const {
    // A damaged aspect kind could point past the colours; it gets the text colour.
    if (index < 0 || index >= kGraphColorCount) index = 1;
    return options_->graphColors[index];
}

void ChartGraph::DrawZodiacRing() {
    // Marks where the wheel's own items begin, so TextBoxesSoFar skips anything added earlier,
    // such as the pen colour Build sets first.
    wheelItemsFrom_ = items_.Size();
    DisplayListWriter& w = Writer();
    w.AddPenColor(GraphColor(2));
    w.AddPenStyle(kPenSolid, 1);
    w.AddCircle(centerX_, centerY_, Size(innerRadius_));
    w.AddCircle(centerX_, centerY_, Size(outerRadius_));
    for (int i = 0; i < 12; ++i) {
        // Sign boundaries lie every 30°. The label goes 15° (π/12) further, at the middle of the
        // sign and halfway between the circles, in x2_/y2_ for DrawSignLabel.
        const double t = i * kPi / 6.0 - rotation_;
        Polar(t, innerRadius_, x1_, y1_);
        int16_t x = 0;
        int16_t y = 0;
        Polar(t, outerRadius_, x, y);
        w.AddLine(x1_, y1_, x, y);
        Polar(t + kPi / 12.0, (innerRadius_ + outerRadius_) * 0.5, x2_, y2_);
        w.AddTextAlign(kCentredOnBaseline);
        DrawSignLabel(i + 1);
    }
}

// In symbol mode the character is kFirstSignSymbol + sign − 1; for example, sign 3 gives code 96.
// Symbol text is lowered by 2s and plain text by s below the computed middle.
void ChartGraph::DrawSignLabel(int sign) {
    DisplayListWriter& w = Writer();
    const int s = glyphUnit_;
    if (BuildOptions().useSymbols != 0) {
        w.AddFont(kSymbolFace, kSymbolCharSet, 0, Size(6 * s));
        const char symbol[2] = {static_cast<char>(kFirstSignSymbol + sign - 1), '\0'};
        w.AddText(x2_, G(y2_ + 2 * s), symbol);
    } else {
        w.AddFont(kMonospaceFace, 0, 0, Size(3 * s));
        w.AddText(x2_, G(y2_ + s), SignAbbreviation(sign));
    }
}

// Cusp i is point 12 + i of the record and is drawn only when pointShown enables it. angle1_
// carries the angle into DrawCusp.
void ChartGraph::DrawCusps(const ChartRecord& record) {
    Writer().AddPenColor(GraphColor(3));
    for (int i = 1; i <= 12; ++i) {
        if (BuildOptions().pointShown[12 + i] == 0) continue;
        angle1_ = AngleOf(record.calc.point[12 + i]);
        DrawCusp(i);
    }
}

void ChartGraph::DrawCusp(int i) {
    DisplayListWriter& w = Writer();
    const double t = angle1_;
    const double r = outerRadius_;
    Polar(t, 0.9 * r, x1_, y1_);
    // Cusps 1, 4, 7 and 10 reach 1.3 times the outer radius and the others 1.1, all starting at
    // 0.9. The label sits at the line's end, lowered by one glyph unit.
    const double e = (i == 1 || i == 4 || i == 7 || i == 10) ? 1.3 : 1.1;
    Polar(t, e * r, x2_, y2_);
    w.AddLine(x1_, y1_, x2_, y2_);
    w.AddFont(kMonospaceFace, 0, 0, Size(3 * glyphUnit_));
    w.AddTextAlign(kCentredOnBaseline);
    w.AddText(x2_, G(y2_ + glyphUnit_), i >= 1 && i <= 12 ? kHouseLabels[i] : "");
}

// Gathers the boxes of texts drawn since the zodiac ring (sign and cusp labels) as obstacles for
// the point labels. Every item still passes through bounds.Of in order.
std::vector<GraphBox> ChartGraph::TextBoxesSoFar() const {
    std::vector<GraphBox> boxes;
    ItemBounds bounds;
    const auto& items = items_.Items();
    for (size_t k = 0; k < items.size(); ++k) {
        const GraphBox box = bounds.Of(items[k]);
        if (k >= wheelItemsFrom_ && std::holds_alternative<TextItem>(items[k])) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

// Redirects writer_ to a scratch list for one DrawPoint, then points it back at items_. pieces_[i]
// is reset first so offsets from an earlier plan are not applied.
LabelPiece ChartGraph::MeasurePoint(bool retrograde, int i) {
    // The point is drawn at its own place into a scratch list and measured there.
    DisplayList scratch;
    writer_.emplace(scratch);
    pieces_[i] = LabelPiece{};
    DrawPoint(retrograde, i);
    writer_.emplace(items_);
    LabelPiece piece;
    piece.angle = angle1_;
    const auto& items = scratch.Items();
    ItemBounds bounds;
    size_t glyphFrom = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        const GraphBox box = bounds.Of(items[k]);
        // Only a line among the first two items counts as the pointer, and its outer end is the
        // pointer point. The first text after it is the degree label, because DrawPoint writes the
        // label before the glyph. Everything after the last of these is the glyph.
        if (const auto* line = std::get_if<LineItem>(&items[k]); line && k <= 1) {
            piece.pointerX = line->x2;  // the pointer comes first
            piece.pointerY = line->y2;
            glyphFrom = k + 1;
        } else if (std::holds_alternative<TextItem>(items[k]) && BuildOptions().hideDegrees == 0 &&
                   piece.label.Empty()) {
            piece.label = box;
            glyphFrom = k + 1;
        }
    }
    ItemBounds glyphBounds;
    piece.glyph = glyphBounds.OfRange(items, glyphFrom, items.size());
    // A point whose glyph draws nothing gets a zero-size box at the pointer's end, so the layout
    // still has a box to place.
    if (piece.glyph.Empty())
        piece.glyph = GraphBox{piece.pointerX, piece.pointerY, piece.pointerX, piece.pointerY};
    return piece;
}

// Measures each shown point and lays them out around the texts already on the wheel. Each placed
// piece is stored at its point's index; hidden points keep the default piece.
void ChartGraph::PlanPointLabels(const ChartRecord& record) {
    pieces_.fill(LabelPiece{});
    std::vector<LabelPiece> shown;
    std::vector<int> ids;
    for (int i = 1; i <= 12; ++i) {
        if (BuildOptions().pointShown[i] == 0) continue;
        angle1_ = AngleOf(record.calc.point[i]);
        shown.push_back(MeasurePoint(record.calc.retrograde[i] != 0, i));
        ids.push_back(i);
    }
    WheelLabelLayout(centerX_, centerY_).Place(shown, TextBoxesSoFar());
    for (size_t k = 0; k < ids.size(); ++k) pieces_[ids[k]] = shown[k];
}

// Must come after DrawZodiacRing and DrawCusps, because the label plan avoids their texts. A pen
// colour is added even for hidden points.
void ChartGraph::DrawPoints(const ChartRecord& record) {
    PlanPointLabels(record);
    for (int i = 1; i <= 12; ++i) {
        Writer().AddPenColor(GraphColor(3 + i));
        angle1_ = AngleOf(record.calc.point[i]);
        if (BuildOptions().pointShown[i] != 0) DrawPoint(record.calc.retrograde[i] != 0, i);
    }
}

void ChartGraph::DrawPoint(bool retrograde, int i) {
    DisplayListWriter& w = Writer();
    const double t = angle1_;
    // k = i % 4 cycles through 1, 2, 3, 0. Point 3 reaches 1.34 times the outer radius
    // horizontally and 1.20 vertically; point 4 reaches 1.1 and 1.05.
    const int k = i % 4;
    const double outer = outerRadius_;
    Polar(t, innerRadius_, x1_, y1_);
    // The only measure against overlapping glyphs: consecutive points sit on four radii,
    // stretched more horizontally than vertically.
    x2_ = G(centerX_ - RoundToInt(outer * std::cos(t) * (0.08 * k + 1.1)));
    y2_ = G(centerY_ + RoundToInt(outer * std::sin(t) * (0.05 * k + 1.05)));
    w.AddPenStyle(kPenSolid, 1);
    w.AddLine(x1_, y1_, x2_, y2_);
    const LabelPiece& piece = pieces_[i >= 1 && i <= 12 ? i : 0];
    // A leader from the pointer's end to the layout's leader point is drawn only for moved pieces.
    if (piece.moved) w.AddLine(x2_, y2_, G(piece.leaderX), G(piece.leaderY));
    // The glyph sits 30 % further out along the pointer, the degrees another 30 %.
    x2_ = G(x2_ + RoundToInt((x2_ - x1_) * 0.3));
    y2_ = G(y2_ + RoundToInt((y2_ - y1_) * 0.3));
    // x2_ and y2_ have already moved, so the label lies 30 % of the lengthened pointer beyond the
    // glyph. With a pointer of 1000, the glyph is at 1300 and the label at 1690.
    int labelX = x2_ + RoundToInt((x2_ - x1_) * 0.3);
    int labelY = y2_ + RoundToInt((y2_ - y1_) * 0.3);
    if (piece.moved) {
        // A crowded point: glyph and label stand where the layout spread them, and the
        // leader above joins them to the pointer at the true place.
        labelX += piece.labelShiftX;
        labelY += piece.labelShiftY;
        x2_ = G(x2_ + piece.glyphShiftX);
        y2_ = G(y2_ + piece.glyphShiftY);
    }
    // The label must be written before the glyph, because MeasurePoint takes the first text after
    // the pointer as the label.
    if (BuildOptions().hideDegrees == 0) {
        const std::string text = DegreeText(t, retrograde);
        w.AddFont(kMonospaceFace, 0, 0, Size(RoundToInt(2.5 * glyphUnit_)));
        w.AddTextAlign(kCentredOnBaseline);
        w.AddText(G(labelX), G(labelY), text);
    }
    if (BuildOptions().useSymbols != 0) {
        DrawGlyph(i, x2_, y2_);
    } else {
        w.AddFont(kMonospaceFace, 0, 0, Size(3 * glyphUnit_));
        w.AddTextAlign(kCentredOnBaseline);
        w.AddText(x2_, G(y2_ + glyphUnit_), PointAbbreviation(i));
    }
}

// Adding the rotation back turns the angle into a longitude. The degrees within the sign go
// through ToDegMin and print as "%4.1f", for example " 5.3", with " R" added for retrograde
// points.
std::string ChartGraph::DegreeText(double t, bool retrograde) const {
    const float longitude = static_cast<float>((t + rotation_) * kRadiansToDegrees);
    // Adding 0.0 turns a negative zero (a point a hair below 0 Aries) into " 0.0".
    const double degMin = ToDegMin(DegreesInSign(longitude)) + 0.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%4.1f", degMin);
    std::string text = buffer;
    if (retrograde) text += " R";
    return text;
}

// Each glyph is made of circles, arcs and lines scaled by s around (x, y). Coordinates pass
// through G and sizes through Size. A point with no case draws nothing.
void ChartGraph::DrawGlyph(int point, int x, int y) {
    DisplayListWriter& w = Writer();
    const int s = glyphUnit_;
    auto arc = [&w](int cx, int cy, int a, int b, int r) {
        w.AddArc(G(cx), G(cy), Size(a), Size(b), Size(r));
    };
    auto ellipse = [&w](int cx, int cy, int a, int b, int rx, int ry) {
        w.AddEllipseArc(G(cx), G(cy), Size(a), Size(b), Size(rx), Size(ry));
    };
    auto circle = [&w](int cx, int cy, int r) { w.AddCircle(G(cx), G(cy), Size(r)); };
    auto line = [&w](int ax, int ay, int bx, int by) { w.AddLine(G(ax), G(ay), G(bx), G(by)); };
    auto cosd = [](double degrees) { return std::cos(degrees * kPi / 180.0); };
    auto sind = [](double degrees) { return std::sin(degrees * kPi / 180.0); };

    switch (point) {
        case kSun:
            circle(x, y, RoundToInt(s / 2.0));
            circle(x, y, 3 * s);
            break;
        case kMoon:
            arc(x, y, 252, 110, 3 * s);
            arc(x - RoundToInt(3.7 * s), y, 315, 45, 4 * s);
            break;
        case kMercury:
            ellipse(x, y - 3 * s, 180, 360, 2 * s, s);
            circle(x, y, 2 * s);
            line(x, y + 2 * s, x, y + 5 * s);
            line(x - s, y + 4 * s, x + s, y + 4 * s);
            break;
        case kVenus:
            circle(x, y - 2 * s, 2 * s);
            line(x, y, x, y + 4 * s);
            line(x - 2 * s, y + 2 * s, x + 2 * s, y + 2 * s);
            break;
        case kMars:
            circle(x, y, 2 * s);
            arc(x, y, 0, 45, 2 * s);
            // y grows downwards, so sine terms are subtracted to go up. Mars's arrow starts 45° up
            // and to the right on its circle and runs to (x + 4s, y − 4s).
            line(x + RoundToInt(2 * s * cosd(45)), y - RoundToInt(2 * s * sind(45)), x + 4 * s,
                 y - 4 * s);
            line(x + 4 * s, y - 4 * s, x + 2 * s, y - 4 * s);
            line(x + 4 * s, y - 4 * s, x + 4 * s, y - 2 * s);
            break;
        case kJupiter: {
            ellipse(x - 2 * s, y - s, 290, 70, s, 2 * s);
            // P is the lower end of that arc.
            const int px = x - 2 * s + RoundToInt(s * cosd(290));
            const int py = y - s - RoundToInt(2 * s * sind(290));
            line(px, py, x + 2 * s, py);
            line(x + s, y + 2 * s, x + s, y - 3 * s);
            break;
        }
        case kSaturn:
            arc(x + 2 * s, y, 180, 300, s);
            ellipse(x, y, 360, 180, s, 2 * s);
            line(x - s, y + s, x - s, y - 4 * s);
            line(x - 2 * s, y - 3 * s, x, y - 3 * s);
            break;
        case kUranus:
            ellipse(x - 2 * s, y - s, 290, 70, s, 2 * s);
            ellipse(x + 2 * s, y - s, 110, 250, s, 2 * s);
            line(x - s, y - s, x + s, y - s);
            line(x, y - s, x, y + 2 * s);
            circle(x, y + 2 * s, s / 2);
            break;
        case kNeptune:
            ellipse(x, y - 3 * s, 175, 5, 2 * s, 4 * s);
            line(x, y - 3 * s, x, y + 3 * s);
            line(x - s, y + 2 * s, x + s, y + 2 * s);
            break;
        case kPluto:
            ellipse(x, y - 4 * s, 175, 5, 3 * s, 4 * s);
            circle(x, y - 3 * s, 2 * s);
            line(x, y, x, y + 3 * s);
            line(x - s, y + 2 * s, x + s, y + 2 * s);
            break;
        case kLilith:
            arc(x, y, 250, 110, 3 * s);
            arc(x - RoundToInt(3.7 * s), y, 315, 45, 4 * s);
            line(x, y + 3 * s, x, y + 5 * s);
            line(x - s, y + 4 * s, x + s, y + 4 * s);
            break;
        case kNorthNode: {
            ellipse(x, y, 315, 225, 2 * s, 3 * s);
            // The two small circles hang below the ends of the arc; the offsets use the
            // angle of 90/pi radians.
            const double kappa = 90.0 / kPi;
            // std::sin and std::cos take kappa (about 28.65) in radians. For s = 60 this gives ds
            // = −22 and dc = −56.
            const int ds = RoundToInt(s * std::sin(kappa));
            const int dc = RoundToInt(s * std::cos(kappa));
            circle(x + RoundToInt(2 * s * cosd(315)) - 1 - ds,
                   y - RoundToInt(3 * s * sind(315)) - 1 - dc, s);
            circle(x + RoundToInt(2 * s * cosd(225)) + 1 + ds,
                   y - RoundToInt(3 * s * sind(225)) - 1 - dc, s);
            break;
        }
        default:
            break;  // any other point has no glyph
    }
}

// Each aspect is a chord of the inner circle. The first point's longitude comes from `first` and
// the second's from `second`, which is the same record on a single wheel. The pen colour is 15 +
// kind.
void ChartGraph::DrawAspects(const AspectList& aspects, const ChartRecord& first,
                             const ChartRecord& second) {
    DisplayListWriter& w = Writer();
    for (const AspectEntry& entry : aspects) {
        const int kind = entry.kind;
        w.AddPenColor(GraphColor(15 + kind));
        // Kinds outside 1–10 keep the current style, which is solid after any earlier chord.
        if (kind == 1 || kind == 2 || kind == 4) {
            w.AddPenStyle(kPenSolid, 1);
        } else if (kind == 3) {
            w.AddPenStyle(kPenDash, 1);
        } else if (kind == 5) {
            w.AddPenStyle(kPenDot, 1);
        } else if (kind >= 6 && kind <= 10) {
            w.AddPenStyle(kPenDashDot, 1);
        }
        // PointLongitude reads an out-of-range point number as 0°.
        angle1_ = AngleOf(PointLongitude(first, entry.first));
        angle2_ = AngleOf(PointLongitude(second, entry.second));
        Polar(angle1_, innerRadius_, x1_, y1_);
        Polar(angle2_, innerRadius_, x2_, y2_);
        w.AddLine(x1_, y1_, x2_, y2_);
        // The style goes back to solid so the items that follow are not dashed.
        w.AddPenStyle(kPenSolid, 1);
    }
}

}  // namespace velmora
