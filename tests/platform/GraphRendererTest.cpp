/*
 * Renders a display list of two diagonal lines through GraphRenderer into images, PNG, SVG and PDF
 * files, and clipboard data, and checks placement by looking for red pixels. A GraphPicture pairs
 * the list with colours and a fit: square fit keeps the graph square and centred, and stretched
 * fit fills the whole target. A second part computes a chart and checks that PictureOf gives a
 * wheel square fit and a line graph stretched fit, and that sign symbols or their letters reach
 * the SVG as text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <memory>

#include "graphics/DisplayListWriter.h"
#include "platform/GraphRenderer.h"

namespace velmora {
namespace {

// A red cross from corner to corner of the graph square and a black frame.
DisplayList Cross() {
    DisplayList list;
    DisplayListWriter writer(list);
    // Red sits in the lowest byte of a colour reference, as the colour mapping test shows, so this
    // pen is pure red.
    writer.AddPenColor(0x000000FF);
    // The coordinates span 0 to 10000, so the lines join opposite corners of the graph square.
    writer.AddLine(0, 0, 10000, 10000);
    writer.AddLine(0, 10000, 10000, 0);
    return list;
}

// True when a pixel within one pixel of (x, y) is mostly red (the lines are antialiased).
bool RedNear(const QImage& image, int x, int y) {
    // The 3 by 3 neighbourhood allows for antialiasing and rounding. Points outside the image are
    // skipped, so probes at the edge are allowed.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (!image.valid(x + dx, y + dy)) continue;
            const QRgb p = image.pixel(x + dx, y + dy);
            // The loose limits accept red blended with the white background at line edges.
            if (qRed(p) > 200 && qGreen(p) < 140 && qBlue(p) < 140) return true;
        }
    return false;
}

TEST(GraphRendererTest, SquareFitCentresAndStretchedFitFills) {
    const DisplayList list = Cross();
    GraphPicture graph{&list, 0x01000015, 0x01000004, GraphFit::kSquare};
    // 400 x 200: u = 30, the square of side 300 starts at x = 50.
    const QImage square = RenderGraphImage(graph, QSize(400, 200));
    EXPECT_EQ(square.size(), QSize(400, 200));
    EXPECT_EQ(square.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);  // background: palette 21, white
    // The diagonals cross at the centre of the image under either fit.
    EXPECT_TRUE(RedNear(square, 200, 100));
    // This point lies left of the centred square, where nothing is drawn.
    EXPECT_FALSE(RedNear(square, 20, 5));
    graph.fit = GraphFit::kStretched;
    const QImage stretched = RenderGraphImage(graph, QSize(400, 200));
    // Stretched, the lines reach the corners of the whole image, so red appears near both top
    // corners.
    EXPECT_TRUE(RedNear(stretched, 20, 10));
    EXPECT_TRUE(RedNear(stretched, 380, 10));
}

// Each file format is saved at 300 by 200 and read back. The SVG viewBox must equal the requested
// size.
TEST(GraphRendererTest, FilesAndClipboard) {
    const DisplayList list = Cross();
    const GraphPicture graph{&list};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    ASSERT_TRUE(SaveGraphPng(graph, QSize(300, 200), dir.filePath("g.png"), &error));
    EXPECT_EQ(QImage(dir.filePath("g.png")).size(), QSize(300, 200));
    ASSERT_TRUE(SaveGraphSvg(graph, QSize(300, 200), dir.filePath("g.svg"), &error));
    QFile svg(dir.filePath("g.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    EXPECT_TRUE(svgText.contains("<svg"));
    EXPECT_TRUE(svgText.contains("viewBox=\"0 0 300 200\""));
    ASSERT_TRUE(SaveGraphPdf(graph, QSize(300, 200), dir.filePath("g.pdf"), &error));
    QFile pdf(dir.filePath("g.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // A target in a missing directory fails with a message and leaves nothing behind.
    EXPECT_FALSE(SaveGraphPng(graph, QSize(10, 10), dir.filePath("none/g.png"), &error));
    EXPECT_FALSE(error.isEmpty());

    // The caller owns the returned mime data, and unique_ptr frees it.
    std::unique_ptr<QMimeData> data(GraphClipboardData(graph));
    EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
    QImage image;
    ASSERT_TRUE(image.loadFromData(data->data("image/png"), "PNG"));
    // The clipboard PNG has a fixed 1000 by 1000 size, whatever size the graph was shown at.
    EXPECT_EQ(image.size(), QSize(1000, 1000));
    EXPECT_TRUE(RedNear(image, 500, 500));
    // Near the top right corner lies the line drawn from (0, 10000) to (10000, 0).
    EXPECT_TRUE(RedNear(image, 995, 5));
}

}  // namespace
}  // namespace velmora

#include "engine/ChartEngine.h"
#include "graphics/LineGraph.h"

namespace velmora {
namespace {

// A chart for noon on 2000-01-01 is computed first, because the wheel is built from the computed
// record.
TEST(GraphRendererTest, WheelSymbolsReachTheSvgAsZodiacSigns) {
    Options options;
    SetDefaults(options, "/tmp");
    ChartRecord record;
    record.birthTime = DateTimeBlock{2000, 1, 1, 12, 0, 0};
    ComputeChart(record);
    const ChartGraph wheel(record, options);
    const GraphPicture picture = PictureOf(wheel, options);
    EXPECT_EQ(picture.fit, GraphFit::kSquare);
    const QString svg = QString::fromUtf8(RenderGraphSvg(picture, QSize(800, 800)));
    // U+2648 to U+2653 are the twelve zodiac sign characters, and each must appear as text in the
    // SVG.
    for (char16_t sign = 0x2648; sign <= 0x2653; ++sign) {
        EXPECT_TRUE(svg.contains(QChar(sign))) << std::hex << int(sign);
    }
    // With symbols off, the signs are written as letters, such as "Ari" as the whole content of a
    // text element.
    options.useSymbols = 0;
    const QString letters = QString::fromUtf8(
        RenderGraphSvg(PictureOf(ChartGraph(record, options), options), QSize(800, 800)));
    EXPECT_FALSE(letters.contains(QChar(0x2648)));
    EXPECT_TRUE(letters.contains(QStringLiteral(">Ari<")));
    // A line graph is given stretched fit, unlike the square wheel.
    const LineGraph graph(record, 10080, options);
    EXPECT_EQ(PictureOf(graph, options).fit, GraphFit::kStretched);
}

}  // namespace
}  // namespace velmora
