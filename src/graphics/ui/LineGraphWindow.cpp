/*
 * Builds a line graph under the wait cursor and keeps the record and step it came from, so
 * Recompute can build it again with the options now current and swap it in.
 */
#include "graphics/ui/LineGraphWindow.h"

#include <QApplication>

#include "graphics/ui/GraphicWindowHost.h"

namespace velmora {

namespace {

std::unique_ptr<ChartGraph> BuildLineGraph(const ChartRecord& record, int32_t stepMinutes,
                                           const Options& options) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on return and also when the LineGraph constructor throws.
    struct RestoreCursor {
        ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restore;
    return std::make_unique<LineGraph>(record, stepMinutes, options);
}

}  // namespace

LineGraphWindow::LineGraphWindow(GraphicWindowHost& host, const ChartRecord& record,
                                 int32_t stepMinutes, QWidget* parent)
    : GraphicWindow(host, BuildLineGraph(record, stepMinutes, host.options()), kHelpContext,
                    QStringLiteral("Line graph"), parent),
      record_(record),
      stepMinutes_(stepMinutes) {}

void LineGraphWindow::Recompute() {
    ReplaceGraph(BuildLineGraph(record_, stepMinutes_, host().options()));
}

DeviceMapping LineGraphWindow::MappingFor(int width, int height) const {
    return StretchedMapping(width, height);
}

// Wider than the base class's square, since the graph is stretched.
QSize LineGraphWindow::sizeHint() const { return {560, 420}; }

}  // namespace velmora
