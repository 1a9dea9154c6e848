#pragma once

#include <QDialog>

#include "engine/ChartRecord.h"

namespace velmora {

class DateField;
class TimeField;
class RealField;

// The start and step of a clock or a line graph (resource "CLOCK"): the date 101 and the
// time 102 of the record's birth time, the step 103 and its label 104. The clock's step is
// in hours.minutes, the line graph's in days.
class ClockDialog : public QDialog {
    Q_OBJECT

public:
    enum class Variant { Clock, LineGraph };

    // Edits the birth time of `record` and `step` in place; both stay untouched until OK.
    ClockDialog(Variant variant, ChartRecord& record, double& step, int dateOrder,
                QWidget* parent = nullptr);

    // Runs the dialog modally; true when confirmed.
    static bool Run(Variant variant, ChartRecord& record, double& step, int dateOrder,
                    QWidget* parent);

public slots:
    void accept() override;

private:
    ChartRecord& record_;
    double& step_;
    DateField* date_{nullptr};
    TimeField* time_{nullptr};
    RealField* stepField_{nullptr};
};

}  // namespace velmora
