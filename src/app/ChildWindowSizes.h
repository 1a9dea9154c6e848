#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;

namespace velmora {

class TextWindow;

// About this many text lines fit a new chart window, as far as the frame allows.
inline constexpr int kChartWindowLines = 30;

// The outer size of a new chart window's sub-window: the longest line of its text in its
// font and about 30 lines, never larger than the frame's client area.
QSize ChartWindowSize(const TextWindow& window, const QMdiSubWindow& sub, QSize area);

// The outer size of a new graphic window's sub-window: the picture square, about two thirds
// of the frame's height.
QSize GraphicWindowSize(const QMdiSubWindow& sub, QSize area);

// Cascades the open child windows from the top left corner, each one a title bar lower and
// to the right, keeping the sizes they have (only a window larger than the area shrinks to
// fit); maximised and minimised windows are left alone.
void CascadeKeepingSizes(QMdiArea& area);

}  // namespace velmora
