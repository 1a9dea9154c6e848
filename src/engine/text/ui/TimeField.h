#pragma once

#include <QLineEdit>

#include "engine/text/DateTimeBlock.h"

namespace velmora {

// Edit control for a time of day, "hh:mm" or "hh.mm". It writes only hour and minute of the
// block it is bound to, and only when the typed time is valid.
class TimeField : public QLineEdit {
    Q_OBJECT

public:
    explicit TimeField(QWidget* parent = nullptr);

    void Show(const DateTimeBlock& time);
    // On confirmation: stores the typed time into `bound` and returns true, or shows "Time
    // incorrect" and returns false leaving `bound` unchanged.
    bool AcceptCheck(DateTimeBlock& bound);
};

}  // namespace velmora
