/*
 * Replays a display list on a canvas. Draw saves the canvas pen, brush and font, selects a
 * starting state, then hands each item in order to ItemDrawer and restores the saved objects.
 * Shape items map their coordinates through the DeviceMapping. Setting items change the canvas or
 * the ReplayState copy of the pen and font. Those settings hold for every later item until another
 * item of the same kind replaces them, so the order of items in the list is part of the picture.
 */
#include "graphics/DisplayList.h"

#include <algorithm>
#include <type_traits>

namespace velmora {

namespace {

// The font in effect before any FontItem. Its height of 10 is used as it is and is not scaled by
// the mapping.
FontDescription StartFont() {
    FontDescription font;
    font.height = 10;
    font.weight = 400;
    font.quality = 2;
    font.pitchAndFamily = 18;
    font.SetFace("Wingdings");
    return font;
}

struct ItemDrawer {
    Canvas& canvas;
    const DeviceMapping& m;
    ReplayState& state;

    void operator()(const ArcItem& item) const {
        const DevicePoint c = m.ArcCentre(item.x, item.y);
        const int r = m.ScaleMean(item.radius);
        // The box uses the mean-scaled radius, but the end points use each axis scale on its own,
        // so under unequal scales they do not lie on the box's circle.
        const DevicePoint s = m.RadialPoint(c, item.startAngle, item.radius, item.radius);
        const DevicePoint e = m.RadialPoint(c, item.endAngle, item.radius, item.radius);
        canvas.Arc(c.x - r, c.y - r, c.x + r, c.y + r, s.x, s.y, e.x, e.y);
    }
    void operator()(const CircleItem& item) const {
        const DevicePoint c = m.ArcCentre(item.x, item.y);
        const int rx = m.ScaleX(item.radius);
        const int ry = m.ScaleY(item.radius);
        // Each axis is scaled on its own, so a stretched mapping gives an ellipse. The start and
        // end points are the same point, the box's bottom-right corner.
        canvas.Arc(c.x - rx, c.y - ry, c.x + rx, c.y + ry, c.x + rx, c.y + ry, c.x + rx, c.y + ry);
    }
    void operator()(const EllipseArcItem& item) const {
        const DevicePoint c = m.ArcCentre(item.x, item.y);
        const int rx = m.ScaleX(item.radiusX);
        const int ry = m.ScaleY(item.radiusY);
        const DevicePoint s = m.RadialPoint(c, item.startAngle, item.radiusX, item.radiusY);
        const DevicePoint e = m.RadialPoint(c, item.endAngle, item.radiusX, item.radiusY);
        canvas.Arc(c.x - rx, c.y - ry, c.x + rx, c.y + ry, s.x, s.y, e.x, e.y);
    }
    void operator()(const LineItem& item) const {
        const DevicePoint a = m.LinePoint(item.x1, item.y1);
        const DevicePoint b = m.LinePoint(item.x2, item.y2);
        canvas.MoveTo(a.x, a.y);
        canvas.LineTo(b.x, b.y);
    }
    void operator()(const TextItem& item) const {
        // Positioned like a line end, and aligned by the most recent TextAlignItem.
        const DevicePoint p = m.LinePoint(item.x, item.y);
        canvas.TextOut(p.x, p.y, item.text);
    }
    void operator()(const PenColorItem& item) const {
        // The colour is kept in the state, so a later PenStyleItem reselects the pen with this
        // colour, and the reverse also holds.
        state.pen.color = item.color;
        canvas.SelectPen(state.pen);
    }
    void operator()(const BrushItem& item) const {
        // One item sets both the background colour and the fill brush.
        canvas.SetBkColor(item.color);
        canvas.SelectBrush(item.color);
    }
    void operator()(const TextColorItem& item) const { canvas.SetTextColor(item.color); }
    void operator()(const PenStyleItem& item) const {
        // Only the low 16 bits of style and width are kept by the pen description.
        state.pen.style = static_cast<uint16_t>(item.style & 0xFFFF);
        // The low 16 bits are read as signed: a width of 0xFFFF becomes -1, and 70000 becomes
        // 4464.
        state.pen.widthX = static_cast<int16_t>(static_cast<uint16_t>(item.width & 0xFFFF));
        canvas.SelectPen(state.pen);
    }
    void operator()(const TextAlignItem& item) const { canvas.SetTextAlign(item.flags); }
    void operator()(const FontItem& item) const {
        state.font.SetFace(item.face);
        state.font.charSet = static_cast<uint8_t>(item.charSet & 0xFF);
        state.font.escapement = item.escapement;
        // Font sizes scale by the mean of both axes and are clamped to the int16 range. The face
        // and escapement stay in the state for later fonts.
        state.font.height = static_cast<int16_t>(std::clamp(m.ScaleMean(item.size), -32768, 32767));
        canvas.SelectFont(state.font);
    }
};

}  // namespace

void DrawOne(const DrawItem& item, Canvas& canvas, const DeviceMapping& mapping,
             ReplayState& state) {
    // A new drawer is made for each item, but the pen and font persist across items through the
    // shared state reference.
    std::visit(ItemDrawer{canvas, mapping, state}, item);
}

void DisplayList::Draw(Canvas& canvas, const DeviceMapping& mapping, ColorRef background,
                       ColorRef textColor) const {
    ReplayState state;
    state.pen = PenDescription{kPenSolid, 1, 0, kBlack};
    // The pen, brush and font in use before replay are kept so that they can be reselected when
    // the replay ends.
    const PenDescription oldPen = canvas.SelectPen(state.pen);
    const ColorRef oldBrush = canvas.SelectBrush(background);
    state.font = StartFont();
    const FontDescription oldFont = canvas.SelectFont(state.font);
    // A transparent background mode stops text from painting a box behind itself.
    canvas.SetBkMode(kTransparent);
    canvas.SetTextColor(textColor);

    for (const DrawItem& item : items_) DrawOne(item, canvas, mapping, state);

    canvas.SelectPen(oldPen);
    canvas.SelectBrush(oldBrush);
    canvas.SelectFont(oldFont);
}

}  // namespace velmora
