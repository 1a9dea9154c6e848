/*
 * Builds a hidden twin of the help menu at the end of the menu bar and shows it only while some
 * sub-window of the area is maximised. The twin holds the same QAction objects as the help menu.
 * Visibility is recomputed when a sub-window is activated, when any sub-window changes state, and
 * one event-loop turn after a sub-window is destroyed. The event filter on the area's viewport
 * attaches those per-window signals as each sub-window appears.
 */
#include "app/HelpMenuKeeper.h"

#include <QChildEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace velmora {

HelpMenuKeeper::HelpMenuKeeper(QMainWindow& frame, QMdiArea& area, QMenu& help)
    : QObject(&frame), area_(area) {
    twin_ = new QMenu(help.title(), &frame);
    twin_->setObjectName(help.objectName() + QStringLiteral("Twin"));
    // The same QAction objects go into both menus, so an item triggered from either one runs the
    // same command and shares its enabled state.
    twin_->addActions(help.actions());
    frame.menuBar()->addMenu(twin_);
    twin_->menuAction()->setVisible(false);
    area_.viewport()->installEventFilter(this);
    connect(&area_, &QMdiArea::subWindowActivated, this, &HelpMenuKeeper::Update);
}

bool HelpMenuKeeper::twinShown() const { return twin_->menuAction()->isVisible(); }

bool HelpMenuKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Every new sub-window reports its maximising and restoring here.
    // (Polished, not added: a sub-window is added while it is still being constructed.)
    if (event->type() == QEvent::ChildPolished) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child())) {
            // UniqueConnection keeps a repeated polish event for the same sub-window from
            // connecting Update twice.
            connect(sub, &QMdiSubWindow::windowStateChanged, this, &HelpMenuKeeper::Update,
                    Qt::UniqueConnection);
            // Update runs on the next event-loop turn, after the destruction has finished, rather
            // than from inside it.
            connect(sub, &QObject::destroyed, this, &HelpMenuKeeper::UpdateLater,
                    Qt::UniqueConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void HelpMenuKeeper::UpdateLater() { QTimer::singleShot(0, this, &HelpMenuKeeper::Update); }

void HelpMenuKeeper::Update() {
    bool maximised = false;
    // One maximised sub-window is enough to show the twin. With none, or with no sub-windows at
    // all, it stays hidden.
    for (const QMdiSubWindow* sub : area_.subWindowList()) maximised |= sub->isMaximized();
    twin_->menuAction()->setVisible(maximised);
}

}  // namespace velmora
