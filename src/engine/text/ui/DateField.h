#pragma once

#include <QLineEdit>

#include "engine/text/DateTimeBlock.h"

namespace velmora {

// Edit control for a date, in the date order it was made with (0 month first, 1 day first).
// It writes only year, month and day of the block it is bound to, and only when the typed
// date exists.
class DateField : public QLineEdit {
    Q_OBJECT

public:
    DateField(int dateOrder, QWidget* parent = nullptr);

    void Show(const DateTimeBlock& date);
    // On confirmation: stores the typed date into `bound` and returns true, or shows "Date
    // incorrect" (owned by the field's dialog) and returns false leaving `bound` unchanged.
    bool AcceptCheck(DateTimeBlock& bound);

    int dateOrder() const { return dateOrder_; }

private:
    int dateOrder_{0};
};

}  // namespace velmora
