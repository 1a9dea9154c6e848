/*
 * Renders a graph's display list to images, SVG, PDF, files and clipboard data. Every path goes
 * through PaintGraph, which fills the background and replays the items through a PainterCanvas
 * with a device mapping. The image, SVG and PDF renderers take the mapping from the picture's fit,
 * while the clipboard uses ClipboardMapping. Each painter is ended before its buffer is read,
 * because the SVG and PDF devices finish their output only when painting ends.
 */
#include "platform/GraphRenderer.h"

#include <QBuffer>
#include <QFile>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"
#include "graphics/LineGraph.h"
#include "platform/AnsiText.h"
#include "platform/ColorMapping.h"
#include "platform/PainterCanvas.h"

namespace velmora {

namespace {

constexpr int kClipboardSide = 1000;

// Shared by the three renderers, so each of them uses the mapping that the picture's fit selects.
void PaintWith(QPainter& painter, const GraphPicture& graph, QSize size, GraphFit fit) {
    PaintGraph(painter, graph, size, MappingFor(fit, size));
}

constexpr int kPictureWritePlace = 722;  // place number of a failed picture export

// The picture replaces an earlier file only once it is complete on disk, so a full disk
// leaves the earlier file as it was; a device or FIFO is written in place, never replaced.
bool WriteFile(const QByteArray& bytes, const QString& path, QString* error) {
    try {
        // QFile::encodeName gives the path in the local file-system encoding, so non-ASCII names
        // reach the file functions in the form the system expects.
        WriteFileAtomically(std::string(QFile::encodeName(path).constData()),
                            std::string(bytes.constData(), static_cast<size_t>(bytes.size())),
                            kPictureWritePlace);
    } catch (const FileError& failure) {
        // The error text is optional; with a null pointer the caller still gets the false result.
        if (error) {
            *error = FromAnsi(ErrorLine(failure));
        }
        return false;
    }
    return true;
}

}  // namespace

GraphPicture PictureOf(const ChartGraph& graph, const Options& options) {
    // A LineGraph is stretched whatever Stretched() reports; any other graph is stretched only
    // when it says so.
    const bool stretched = dynamic_cast<const LineGraph*>(&graph) != nullptr || graph.Stretched();
    // The background comes from graphColors[0] and the text from graphColors[1]. The picture keeps
    // a pointer to the graph's items, so the graph must outlive it.
    return {&graph.Items(), options.graphColors[0], options.graphColors[1],
            stretched ? GraphFit::kStretched : GraphFit::kSquare};
}

DeviceMapping MappingFor(GraphFit fit, QSize size) {
    return fit == GraphFit::kSquare ? SquareMapping(size.width(), size.height())
                                    : StretchedMapping(size.width(), size.height());
}

void PaintGraph(QPainter& painter, const GraphPicture& graph, QSize size,
                const DeviceMapping& mapping) {
    painter.fillRect(QRect(QPoint(0, 0), size), ColorFromRef(graph.background));
    if (!graph.items) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterCanvas canvas(painter);
    graph.items->Draw(canvas, mapping, graph.background, graph.textColor);
}

QImage RenderGraphImage(const GraphPicture& graph, QSize size) {
    // A new QImage starts with unset pixels; the background fill in PaintGraph gives every pixel a
    // value, even when there is no display list.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PaintWith(painter, graph, size, graph.fit);
    painter.end();
    return image;
}

QByteArray RenderGraphSvg(const GraphPicture& graph, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Velmora graph"));
    QPainter painter(&generator);
    PaintWith(painter, graph, size, graph.fit);
    painter.end();
    return bytes;
}

QByteArray RenderGraphPdf(const GraphPicture& graph, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // One device unit per point, so the page is exactly the requested size.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Velmora graph"));
    QPainter painter(&writer);
    PaintWith(painter, graph, size, graph.fit);
    painter.end();
    return bytes;
}

bool SaveGraphPng(const GraphPicture& graph, QSize size, const QString& path, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding the PNG into memory first means an encoding failure is reported without touching
    // the target file.
    if (!RenderGraphImage(graph, size).save(&buffer, "PNG")) {
        if (error) *error = QStringLiteral("The image could not be encoded.");
        return false;
    }
    return WriteFile(bytes, path, error);
}

bool SaveGraphSvg(const GraphPicture& graph, QSize size, const QString& path, QString* error) {
    return WriteFile(RenderGraphSvg(graph, size), path, error);
}

bool SaveGraphPdf(const GraphPicture& graph, QSize size, const QString& path, QString* error) {
    return WriteFile(RenderGraphPdf(graph, size), path, error);
}

QMimeData* GraphClipboardData(const GraphPicture& graph) {
    const QSize side(kClipboardSide, kClipboardSide);
    auto* data = new QMimeData;

    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(side);
        generator.setViewBox(QRect(QPoint(0, 0), side));
        QPainter painter(&generator);
        // ClipboardMapping, not MappingFor, lays out the graph here, so the clipboard copy ignores
        // the picture's fit.
        PaintGraph(painter, graph, side, ClipboardMapping());
    }
    data->setData(QStringLiteral("image/svg+xml"), svg);

    QImage image(side, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        PaintGraph(painter, graph, side, ClipboardMapping());
    }
    // The image is offered both as native image data and as explicit PNG bytes. The QMimeData is
    // returned without a parent.
    data->setImageData(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    return data;
}

}  // namespace velmora
