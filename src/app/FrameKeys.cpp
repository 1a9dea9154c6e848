/*
 * Makes keyboard shortcuts work from the main window itself, whether or not the menu that holds
 * them is on screen. An action added to the frame with Qt::WindowShortcut fires while any widget
 * in that top-level window has focus. KeepMenuKeysOnFrame gives this to the existing menu actions.
 * AddChildWindowKeys creates three key-only actions wired to the MDI area. LeaveCloseKeyToFrame
 * strips Ctrl+F4 from a sub-window's own menu, so the frame's action is the only one bound to that
 * key.
 */
#include "app/FrameKeys.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "ui/CommandIds.h"

namespace velmora {

namespace {

// The action is parented to the frame, which owns and deletes it. It has no text and sits in no
// menu; only its key reaches it.
QAction* FrameAction(QMainWindow& frame, const QString& name, const QKeySequence& key) {
    auto* action = new QAction(&frame);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    frame.addAction(action);
    return action;
}

}  // namespace

void KeepMenuKeysOnFrame(QMainWindow& frame, const std::map<int, QAction*>& actions) {
    const std::map<int, QKeySequence> namedInText = {
        {cmd::kTile, QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {cmd::kCascade, QKeySequence(Qt::SHIFT | Qt::Key_F4)},
    };
    for (const auto& [id, action] : actions) {
        const auto named = namedInText.find(id);
        // Only an empty shortcut is filled in, so a key already given by the command table wins
        // over the one named here.
        if (named != namedInText.end() && action->shortcut().isEmpty()) {
            action->setShortcut(named->second);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // An action without any key gains nothing from being on the frame, so it stays reachable
        // through its menu only.
        if (!action->shortcut().isEmpty()) frame.addAction(action);
    }
}

void AddChildWindowKeys(QMainWindow& frame, QMdiArea& area) {
    QObject::connect(
        FrameAction(frame, QStringLiteral("CloseChild"), QKeySequence(Qt::CTRL | Qt::Key_F4)),
        &QAction::triggered, &area, &QMdiArea::closeActiveSubWindow);
    QObject::connect(
        FrameAction(frame, QStringLiteral("NextChild"), QKeySequence(Qt::CTRL | Qt::Key_Tab)),
        &QAction::triggered, &area, &QMdiArea::activateNextSubWindow);
    QObject::connect(FrameAction(frame, QStringLiteral("PreviousChild"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)),
                     &QAction::triggered, &area, &QMdiArea::activatePreviousSubWindow);
}

void LeaveCloseKeyToFrame(QMdiSubWindow& sub) {
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (QMenu* menu = sub.systemMenu()) {
        for (QAction* action : menu->actions()) {
            // removeAll returns how many entries it removed, so the shortcuts are rewritten only
            // when Ctrl+F4 was among them.
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeAll(closeKey) > 0) action->setShortcuts(keys);
        }
    }
}

}  // namespace velmora
