/*
 * Shows a clock graph that a 200 ms timer moves on: each tick, while running, builds the next
 * moment and repaints. Running is flipped by a left click and set by the active state of the
 * enclosing MDI subwindow, whose signal is hooked again on every parent change.
 */
#include "graphics/ui/ClockWindow.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include "graphics/ui/GraphicWindowHost.h"

namespace velmora {

ClockWindow::ClockWindow(GraphicWindowHost& host, const ChartRecord& record, int32_t stepMinutes,
                         QWidget* parent)
    : GraphicWindow(host, std::make_unique<ClockGraph>(record, stepMinutes, host.options()),
                    kHelpContext, QStringLiteral("Clock"), parent) {
    // The timer keeps firing while the clock is paused; Tick just returns.
    connect(&timer_, &QTimer::timeout, this, &ClockWindow::Tick);
    timer_.start(kTickMilliseconds);
    // Without a parent yet this hooks nothing; the ParentChange event hooks the subwindow once the
    // window is placed in the frame.
    FollowActivation();
}

DeviceMapping ClockWindow::MappingFor(int width, int height) const {
    return SquareMapping(width, height);
}

void ClockWindow::Tick() {
    if (!running_) return;
    // The build computes the chart of the moment it shows and then moves the moment on.
    mutableGraph().Build(host().options());
    update();
}

bool ClockWindow::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) FollowActivation();
    return GraphicWindow::event(event);
}

void ClockWindow::FollowActivation() {
    // Dropping the old connection first keeps a window that is reparented from reacting twice to
    // one change.
    disconnect(activation_);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub == nullptr) return;
    activation_ = connect(sub, &QMdiSubWindow::windowStateChanged, this,
                          [this](Qt::WindowStates before, Qt::WindowStates now) {
                              const bool wasActive = before.testFlag(Qt::WindowActive);
                              const bool isActive = now.testFlag(Qt::WindowActive);
                              // Only changes of the active flag count, so maximising an active
                              // window leaves a paused clock paused.
                              if (wasActive != isActive) SetActive(isActive);
                          });
}

void ClockWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        running_ = !running_;
        event->accept();
        return;
    }
    GraphicWindow::mousePressEvent(event);
}

}  // namespace velmora
