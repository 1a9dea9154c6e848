#pragma once

#include <QMetaObject>
#include <QTimer>
#include <cstdint>

#include "engine/ChartRecord.h"
#include "graphics/ClockGraph.h"
#include "graphics/ui/GraphicWindow.h"

namespace velmora {

// The clock: a wheel that moves on by its step five times a second while the window is the
// active child and running. A left click pauses and resumes it; becoming the active child
// starts it, losing that pauses it.
class ClockWindow : public GraphicWindow {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 406;
    static constexpr int kTickMilliseconds = 200;

    ClockWindow(GraphicWindowHost& host, const ChartRecord& record, int32_t stepMinutes,
                QWidget* parent = nullptr);

    const ClockGraph& clock() const { return static_cast<const ClockGraph&>(graph()); }
    // The clock builds its picture with the current settings at every tick; building it here
    // too would move its moment on.
    void ApplyOptions() override { update(); }
    bool running() const { return running_; }
    // One timer tick: while running, the next moment is built and the window repainted.
    void Tick();
    // The window became (true) or stopped being (false) the active child.
    void SetActive(bool active) { running_ = active; }

    DeviceMapping MappingFor(int width, int height) const override;
    bool Proportional() const override { return true; }

protected:
    bool CanExportToFile() const override { return false; }
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FollowActivation();

    QTimer timer_;
    bool running_{true};
    QMetaObject::Connection activation_;
};

}  // namespace velmora
