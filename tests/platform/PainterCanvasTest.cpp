#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "graphics/DisplayListWriter.h"
#include "platform/ColorMapping.h"
#include "platform/FontMapping.h"
#include "platform/PainterCanvas.h"

namespace velmora {
namespace {

TEST(ColorMappingTest, ExplicitColoursAndPaletteReferences) {
    struct Case {
        ColorRef ref;
        QRgb rgb;
    } cases[] = {
        {0x00336699, 0x996633},  // red in the lowest byte
        {0x01000000, 0x000000}, {0x01000004, 0x000080}, {0x01000008, 0xC0DCC0},
        {0x0100000D, 0xFF0000}, {0x01000011, 0xFF00FF}, {0x01000013, 0xFFFFFF},
        {0x01000015, 0xFFFFFF},  // beyond the palette: white
        {0x0100FFFF, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorFromRef(c.ref).rgb() & 0xFFFFFF, c.rgb) << std::hex << c.ref;
    }
}

TEST(FontMappingTest, ZodiacCodesBecomeTheSignSymbols) {
    FontDescription symbols;
    symbols.SetFace("Wingdings");
    symbols.charSet = 2;
    EXPECT_EQ(TextForFont("^", symbols), QString(QChar(0x2648)));
    EXPECT_EQ(TextForFont("i", symbols), QString(QChar(0x2653)));
    EXPECT_EQ(TextForFont("e", symbols), QString(QChar(0x264F)));  // Scorpio
    FontDescription letters;
    letters.SetFace("Courier New");
    EXPECT_EQ(TextForFont("Ari\x80", letters), QString::fromUtf8("Ari\u20AC"));
    EXPECT_TRUE(QFontMetricsF(FontFromDescription(symbols)).inFont(QChar(0x2648)));
}

TEST(FontMappingTest, CourierNewIsMonospaceAndHeightIsTheCellHeight) {
    FontDescription font;
    font.SetFace("Courier New");
    font.height = 40;
    const QFont qfont = FontFromDescription(font);
    EXPECT_TRUE(QFontInfo(qfont).fixedPitch());
    EXPECT_NEAR(QFontMetricsF(qfont).height(), 40.0, 1.5);
    font.height = -40;  // character height: the em size
    EXPECT_EQ(FontFromDescription(font).pixelSize(), 40);
}

// The bounding box of every pixel that is not white.
QRect Ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    return box;
}

template <typename Draw>
QRect InkOf(Draw draw) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        PainterCanvas canvas(painter);
        draw(canvas);
    }
    painter.end();
    return Ink(image);
}

TEST(PainterCanvasTest, ArcsRunCounterClockwiseBetweenTheRays) {
    // A quarter from 3 o'clock to 12 o'clock stays in the upper right quadrant.
    const QRect quarter = InkOf([](Canvas& c) { c.Arc(50, 50, 150, 150, 200, 100, 100, 0); });
    EXPECT_GE(quarter.left(), 98);
    EXPECT_LE(quarter.bottom(), 102);
    EXPECT_GE(quarter.right(), 148);
    EXPECT_LE(quarter.top(), 52);
    // From 12 o'clock to 3 o'clock is the other three quarters.
    const QRect rest = InkOf([](Canvas& c) { c.Arc(50, 50, 150, 150, 100, 0, 200, 100); });
    EXPECT_LE(rest.left(), 52);
    EXPECT_GE(rest.bottom(), 148);
    // Start and end on the same ray: the whole outline of a 100 x 50 ellipse.
    const QRect whole = InkOf([](Canvas& c) { c.Arc(50, 75, 150, 125, 150, 125, 150, 125); });
    EXPECT_NEAR(whole.left(), 50, 2);
    EXPECT_NEAR(whole.right(), 150, 2);
    EXPECT_NEAR(whole.top(), 75, 2);
    EXPECT_NEAR(whole.bottom(), 125, 2);
}

TEST(PainterCanvasTest, LinesStartAtTheCurrentPosition) {
    const QRect ink = InkOf([](Canvas& c) {
        c.MoveTo(10, 20);
        c.LineTo(60, 20);
        c.LineTo(60, 90);
    });
    EXPECT_NEAR(ink.left(), 10, 1);
    EXPECT_NEAR(ink.top(), 20, 1);
    EXPECT_NEAR(ink.right(), 60, 1);
    EXPECT_NEAR(ink.bottom(), 90, 1);
}

TEST(PainterCanvasTest, TextAlignmentAndEscapement) {
    FontDescription font;
    font.SetFace("Courier New");
    font.height = 20;
    auto text = [&font](uint16_t align, int16_t escapement) {
        return InkOf([&](Canvas& c) {
            FontDescription f = font;
            f.escapement = escapement;
            c.SelectFont(f);
            c.SetBkMode(kTransparent);
            c.SetTextAlign(align);
            c.TextOut(100, 100, "MMMM");
        });
    };
    const QRect topLeft = text(0, 0);  // the text hangs below and right of the point
    EXPECT_GE(topLeft.left(), 99);
    EXPECT_GE(topLeft.top(), 100);
    const QRect centred = text(30, 0);  // centred on the point, standing on the baseline
    EXPECT_LE(centred.bottom(), 101);
    EXPECT_NEAR(centred.center().x(), 100, 2);
    EXPECT_LT(centred.left(), 90);
    const QRect upwards = text(0, 900);  // escapement 900: the text runs upwards
    EXPECT_LE(upwards.bottom(), 101);
    EXPECT_LT(upwards.top(), 70);
    EXPECT_LT(upwards.width(), 25);
}

}  // namespace
}  // namespace velmora
