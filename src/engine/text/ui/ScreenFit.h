#pragma once

#include <QRect>

class QObject;
class QWidget;

namespace velmora {

// The part of the screen a window may use: the available geometry of the screen of the
// widget (of its parent while it is not shown yet, else the primary screen), in logical pixels,
// so the same code fits scale factors 1 and 2.
QRect AvailableScreenArea(const QWidget* widget);

// Shrinks a top-level window that would not fit the available screen area and moves it back
// inside, so that no button ends up off the screen.
void FitToScreen(QWidget* window);

// Fits every dialog of the program to the screen when it is shown, so that none of its
// buttons is out of reach at a large scale factor or on a small screen. The filter lives as
// long as `owner`.
void FitDialogsToScreen(QObject* owner);

}  // namespace velmora
