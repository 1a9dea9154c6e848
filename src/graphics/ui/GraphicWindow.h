#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "graphics/ChartGraph.h"
#include "graphics/DeviceMapping.h"
#include "platform/GraphRenderer.h"
#include "ui/CommandTarget.h"

namespace velmora {

class GraphicWindowHost;

// A child window of the frame that owns one graph and replays its display list on every
// paint, on the clipboard and into picture files. While it is the active child the chart
// commands of the menu are grayed; copy, export, print and help belong to it.
class GraphicWindow : public QWidget, public CommandTarget {
    Q_OBJECT

public:
    ~GraphicWindow() override;

    int helpContext() const { return helpContext_; }
    const ChartGraph& graph() const { return *graph_; }

    // Where the graph square lands in a client area of that size.
    virtual DeviceMapping MappingFor(int width, int height) const = 0;
    DeviceMapping Mapping() const { return MappingFor(width(), height()); }
    // True when a printout keeps the graph square on paper (the wheel and the clock); the
    // line graph is stretched over the printable area.
    virtual bool Proportional() const = 0;

    // The graph with the colours the options hold now.
    GraphPicture Picture() const;
    // Builds the graph again with the settings now current and repaints it.
    virtual void ApplyOptions();

    // Puts the picture on the clipboard (SVG and PNG of a 1000 x 1000 square).
    void CopyToClipboard();
    // Asks for a file name (proposed from the title) and writes the picture there.
    void ExportPicture();
    // Prints the graph on one page at once, without the print dialog.
    void Print();
    // Writes the picture as SVG, PNG or PDF according to the extension of the path; false
    // with the reason in *error when the extension is none of these or the file cannot be
    // written.
    bool WritePicture(const QString& path, QString* error) const;
    // The proposed export file: the first 8 characters of the title, each one that is not an
    // ASCII letter or digit replaced by "_", with ".svg", in the options' document folder.
    QString ProposedExportPath() const;

    // Computes the chart again with the ephemeris the options hold now and rebuilds the
    // graph. The clock needs nothing: each tick computes with the current options.
    virtual void Recompute() {}

    CommandState StateOf(int id) const override;
    void Command(int id) override;

    QSize sizeHint() const override;

protected:
    GraphicWindow(GraphicWindowHost& host, std::unique_ptr<ChartGraph> graph, int helpContext,
                  const QString& title, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;

    GraphicWindowHost& host() const { return host_; }
    ChartGraph& mutableGraph() { return *graph_; }
    // Shows another graph in place of the current one.
    void ReplaceGraph(std::unique_ptr<ChartGraph> graph);
    // Whether the picture may be written to a file; the clock's picture changes under the
    // user's hands, so it has no file export.
    virtual bool CanExportToFile() const { return true; }

private:
    GraphicWindowHost& host_;
    std::unique_ptr<ChartGraph> graph_;
    int helpContext_{0};
};

}  // namespace velmora
