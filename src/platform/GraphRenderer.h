#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "graphics/ChartGraph.h"
#include "graphics/DeviceMapping.h"
#include "graphics/DisplayList.h"

class QMimeData;
class QPainter;

namespace velmora {

// How the graph square is laid onto a picture: centred as a square (wheel and clock) or
// stretched over the whole picture (line graph).
enum class GraphFit { kSquare, kStretched };

// One graph ready to be drawn: its display list and the two colours every replay reads
// anew from the options (the background and the text).
struct GraphPicture {
    const DisplayList* items{nullptr};
    ColorRef background{0x01000015};
    ColorRef textColor{0x01000004};
    GraphFit fit{GraphFit::kSquare};
};

// A graph with the colours of the options; the line graph is stretched, the others square.
GraphPicture PictureOf(const ChartGraph& graph, const Options& options);

// The mapping of the graph square onto a picture of the given size.
DeviceMapping MappingFor(GraphFit fit, QSize size);

// Fills the picture with the background colour and replays the graph with the mapping.
void PaintGraph(QPainter& painter, const GraphPicture& graph, QSize size,
                const DeviceMapping& mapping);

QImage RenderGraphImage(const GraphPicture& graph, QSize size);
QByteArray RenderGraphSvg(const GraphPicture& graph, QSize size);
QByteArray RenderGraphPdf(const GraphPicture& graph, QSize size);  // size in points

// Writes the graph as a PNG, SVG or PDF file of the given size, through a temporary file
// renamed over the target. On failure returns false and describes the failure in *error.
bool SaveGraphPng(const GraphPicture& graph, QSize size, const QString& path, QString* error);
bool SaveGraphSvg(const GraphPicture& graph, QSize size, const QString& path, QString* error);
bool SaveGraphPdf(const GraphPicture& graph, QSize size, const QString& path, QString* error);

// The clipboard form: SVG and PNG of the graph drawn on a 1000 x 1000 square with the
// graph units divided by ten. The caller owns the result.
QMimeData* GraphClipboardData(const GraphPicture& graph);

}  // namespace velmora
