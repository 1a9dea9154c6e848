/*
 * Adapts the GDI-style Canvas calls to a QPainter in device pixels. The constructor saves the
 * painter's state and the destructor restores it, so whatever the canvas sets up is undone when it
 * goes. The selected pen is applied to the painter at once. The font is turned into a QFont only
 * when it changes. The text colour, background and alignment are kept and applied only inside
 * TextOut, between a save and a restore. A current position links MoveTo to LineTo, and each
 * LineTo moves it to the line's end.
 */
#include "platform/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "platform/ColorMapping.h"
#include "platform/FontMapping.h"

namespace velmora {

namespace {

Qt::PenStyle QtPenStyle(uint16_t style) {
    switch (style) {
        case kPenSolid:
            return Qt::SolidLine;
        case kPenDash:
            return Qt::DashLine;
        case kPenDot:
            return Qt::DotLine;
        case kPenDashDot:
            return Qt::DashDotLine;
        case 4:
            return Qt::DashDotDotLine;
        case 5:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

QPen QtPen(const PenDescription& pen) {
    // Widths 0 and 1 are both the thinnest line the device draws.
    QPen qpen(ColorFromRef(pen.color));
    qpen.setStyle(QtPenStyle(pen.style));
    // Any width not above 1 becomes 1.
    qpen.setWidthF(pen.widthX > 1 ? pen.widthX : 1.0);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    return qpen;
}

// The angle in degrees, as QPainterPath counts it on an ellipse (the angle before the
// circle is stretched into the box), of the point where the ray from the centre towards
// (dx, dy) meets the ellipse of half-axes a, b; dy points up.
double EllipseAngle(double dx, double dy, double a, double b) {
    // For a degenerate box the ray's own angle is used, so atan2 never gets two zero components
    // from the scaling.
    if (a <= 0 || b <= 0) return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    // On the ellipse (a cos t, b sin t), tan t = a·dy / (b·dx). For example, a = 2, b = 1 and the
    // ray (1, 1) give atan2(2, 1), about 63.4°, not 45°.
    return std::atan2(dy * a, dx * b) * 180.0 / std::numbers::pi;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
    // The constructor pushes the painter's state here, and the destructor's restore pops it.
    painter_.save();
    // This makes the painter match the default pen_ before any SelectPen call.
    painter_.setPen(QtPen(pen_));
    // Shapes are drawn as outlines only.
    painter_.setBrush(Qt::NoBrush);
    qfont_ = FontFromDescription(font_);
}

PainterCanvas::~PainterCanvas() { painter_.restore(); }

PenDescription PainterCanvas::SelectPen(const PenDescription& pen) {
    const PenDescription previous = pen_;
    pen_ = pen;
    painter_.setPen(QtPen(pen_));
    return previous;
}

ColorRef PainterCanvas::SelectBrush(ColorRef solidColor) {
    // No item fills a shape, so the brush is only remembered.
    const ColorRef previous = brush_;
    brush_ = solidColor;
    return previous;
}

FontDescription PainterCanvas::SelectFont(const FontDescription& font) {
    const FontDescription previous = font_;
    // An equal description keeps the cached QFont. The previous one is still returned, so a caller
    // can select it back.
    if (!(font == font_)) {
        font_ = font;
        qfont_ = FontFromDescription(font_);
    }
    return previous;
}

void PainterCanvas::SetBkColor(ColorRef color) { bkColor_ = color; }

void PainterCanvas::SetBkMode(int mode) { bkMode_ = mode; }

void PainterCanvas::SetTextColor(ColorRef color) { textColor_ = color; }

void PainterCanvas::SetTextAlign(uint16_t flags) { textAlign_ = flags; }

void PainterCanvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                        int yEnd) {
    const QRectF box(QPointF(left, top), QPointF(right, bottom));
    const QPointF c = box.center();
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    // Device y grows downwards while QPainterPath angles count with y up, so the y offsets are
    // taken as centre minus point.
    const double start = EllipseAngle(xStart - c.x(), c.y() - yStart, a, b);
    const double end = EllipseAngle(xEnd - c.x(), c.y() - yEnd, a, b);
    // Adding 720 makes the difference positive before fmod. For example, start 350 and end 10 give
    // (10 − 350 + 720) mod 360 = 20, a counter-clockwise span of 20°.
    double span = std::fmod(end - start + 720.0, 360.0);
    if (span < 1e-9) span = 360.0;  // both rays coincide: the whole outline
    QPainterPath path;
    // The path has to start on the arc, or arcTo would draw a line from (0, 0) to it.
    path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    // strokePath draws the outline only, with the selected pen.
    painter_.strokePath(path, painter_.pen());
}

void PainterCanvas::MoveTo(int x, int y) { position_ = QPointF(x, y); }

void PainterCanvas::LineTo(int x, int y) {
    const QPointF to(x, y);
    painter_.drawLine(position_, to);
    position_ = to;
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
    const QString qtext = TextForFont(text, font_);
    const QFontMetricsF metrics(qfont_, painter_.device());
    const double advance = metrics.horizontalAdvance(qtext);
    double dx = 0;
    // Left alignment keeps dx at 0. For centring, an advance of 80 gives dx = −40.
    switch (textAlign_ & kHorizontalAlignMask) {
        case kAlignCenter:
            dx = -advance / 2.0;
            break;
        case kAlignRight:
            dx = -advance;
            break;
        default:
            break;
    }
    // drawText places text by its baseline, so top alignment moves it down by the ascent. Baseline
    // alignment keeps y as is, and bottom alignment lifts it by the descent.
    double dy = metrics.ascent();
    switch (textAlign_ & kVerticalAlignMask) {
        case kAlignBaseline:
            dy = 0;
            break;
        case kAlignBottom:
            dy = -metrics.descent();
            break;
        default:
            break;
    }
    painter_.save();
    // Translating first makes the rotation pivot on the anchor point.
    painter_.translate(x, y);
    // Escapement counts tenths of a degree counter-clockwise, while Qt rotates clockwise on a
    // y-down device. An escapement of 900 gives rotate(−90).
    if (font_.escapement != 0) painter_.rotate(-font_.escapement / 10.0);
    if (bkMode_ == kOpaque) {
        // The box runs from the top of the ascent over the full line height and moves with the
        // alignment and rotation.
        painter_.fillRect(QRectF(dx, dy - metrics.ascent(), advance, metrics.height()),
                          ColorFromRef(bkColor_));
    }
    painter_.setFont(qfont_);
    painter_.setPen(ColorFromRef(textColor_));
    painter_.drawText(QPointF(dx, dy), qtext);
    // Restoring here undoes the font, text pen and transform, so later lines are drawn with the
    // pen from SelectPen again.
    painter_.restore();
}

}  // namespace velmora
