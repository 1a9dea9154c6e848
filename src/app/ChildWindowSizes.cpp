/*
 * Computes the outer sizes of new MDI sub-windows and cascades the existing ones. Each size
 * includes the sub-window's decoration, which is measured from the style's frame width and title
 * bar height.
 */
#include "app/ChildWindowSizes.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "textwin/ui/TextWindow.h"

namespace velmora {

namespace {

// What a sub-window adds around its widget: the frame on both sides, the title bar on top.
QSize Decoration(const QMdiSubWindow& sub) {
    const QStyle* style = sub.style();
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &sub);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &sub);
    // Width gets the frame on both sides, height gets the title bar plus one frame; e.g. frame 4
    // and title 20 give 8 by 24.
    return {2 * frame, title + frame};
}

}  // namespace

QSize ChartWindowSize(const TextWindow& window, const QMdiSubWindow& sub, QSize area) {
    const QSize content = window.ContentSize(kChartWindowLines);
    // Both dimensions get the text window's own frame on both sides, and the width also gets room
    // for a vertical scroll bar.
    const int scrollArea = 2 * window.frameWidth();
    const int scrollBar = window.verticalScrollBar()->sizeHint().width();
    const QSize wanted = content + QSize(scrollArea + scrollBar, scrollArea) + Decoration(sub);
    return wanted.boundedTo(area);
}

QSize GraphicWindowSize(const QMdiSubWindow& sub, QSize area) {
    const QSize decoration = Decoration(sub);
    // The side is two thirds of the area height, capped by the width left after decoration; e.g. a
    // 900 by 600 area with decoration 8 by 24 gives side 400 and a size of 408 by 424.
    const int side = std::min(area.height() * 2 / 3, area.width() - decoration.width());
    return (QSize(side, side) + decoration).boundedTo(area);
}

void CascadeKeepingSizes(QMdiArea& area) {
    const QSize room = area.viewport()->size();
    int step = 0;
    QPoint at(0, 0);
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) {
        // Hidden windows are skipped as well and do not move the next position on.
        if (sub->isMinimized() || sub->isMaximized() || !sub->isVisible()) continue;
        // The step is taken once, from the first window placed: its title bar plus one frame.
        if (step == 0) step = Decoration(*sub).height();
        const QSize size = sub->size().boundedTo(room);
        // Start again at the corner when the next step would push the window out.
        if (at.x() + size.width() > room.width() || at.y() + size.height() > room.height())
            at = QPoint(0, 0);
        sub->setGeometry(QRect(at, size));
        sub->raise();
        at += QPoint(step, step);
    }
    // Raising in creation order leaves the newest window on top, so the active window is raised
    // again to keep it in front.
    if (QMdiSubWindow* active = area.activeSubWindow()) active->raise();
}

}  // namespace velmora
