#pragma once

#include <QPainter>
#include <QPointF>

#include "graphics/Canvas.h"

class QPainter;

namespace velmora {

// A canvas drawing through a QPainter in device pixels, with the semantics of the old
// drawing interface: arcs counter-clockwise between two rays, unfilled outlines, texts
// placed by the alignment flags and rotated by the font's escapement, a current position
// for lines. The painter's own state is saved on construction and restored on destruction.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    PenDescription SelectPen(const PenDescription& pen) override;
    ColorRef SelectBrush(ColorRef solidColor) override;
    FontDescription SelectFont(const FontDescription& font) override;
    void SetBkColor(ColorRef color) override;
    void SetBkMode(int mode) override;
    void SetTextColor(ColorRef color) override;
    void SetTextAlign(uint16_t flags) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
             int yEnd) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;

private:
    QPainter& painter_;
    PenDescription pen_;
    ColorRef brush_{kWhite};
    FontDescription font_;
    QFont qfont_;
    ColorRef bkColor_{kWhite};
    int bkMode_{kOpaque};
    ColorRef textColor_{kBlack};
    uint16_t textAlign_{0};
    QPointF position_;
};

}  // namespace velmora
