/*
 * Keeps windows inside the usable area of their screen. AvailableScreenArea takes the screen of
 * the first visible widget up the parent chain, then the primary screen, then a fixed 1024x768
 * rectangle. FitToScreen shrinks a window that is too large and moves it back inside that area.
 * FitDialogsToScreen installs one application-wide event filter that runs FitToScreen on each
 * top-level dialog as it is shown.
 */
#include "engine/text/ui/ScreenFit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velmora {

QRect AvailableScreenArea(const QWidget* widget) {
    const QScreen* screen = nullptr;
    for (const QWidget* w = widget; w != nullptr && screen == nullptr; w = w->parentWidget()) {
        if (w->isVisible()) screen = w->screen();
    }
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void FitToScreen(QWidget* window) {
    const QRect area = AvailableScreenArea(window);
    // The frame the window manager adds is not known before the window is shown: keep a
    // margin for it.
    constexpr int kFrameMargin = 40;
    // Room is the area less the margin, but never below 100 pixels a side: a 1366x728 area gives
    // 1326x688.
    const QSize room(std::max(100, area.width() - kFrameMargin),
                     std::max(100, area.height() - kFrameMargin));
    QSize size = window->size().expandedTo(window->sizeHint());
    // A window that already fits keeps both its size and its position.
    if (size.width() <= room.width() && size.height() <= room.height()) return;
    size = size.boundedTo(room);
    // A minimum size larger than the room would stop the resize below from shrinking the window,
    // so the minimum is lowered to the room first.
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->resize(size);
    QRect frame(window->pos(), size);
    if (!area.contains(frame)) {
        // The clamp keeps the frame's left edge no further right than leaves the whole width on
        // the screen, and no further left than the area.
        frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - size.width()));
        frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - size.height()));
        window->move(frame.topLeft());
    }
}

namespace {

class DialogFit : public QObject {
public:
    explicit DialogFit(QObject* owner) : QObject(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                FitToScreen(dialog);
        }
        // The base filter lets the Show event go on, so the dialog still shows normally after
        // being fitted.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void FitDialogsToScreen(QObject* owner) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new DialogFit(owner));
}

}  // namespace velmora
