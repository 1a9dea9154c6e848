#pragma once

#include <QDialog>

#include "engine/ChartRecord.h"

class QRadioButton;

namespace velmora {

class DateField;
class TimeField;
class RealField;

// What the transits line graph shows (resource "TRANSITSLINE", caption "Transit line
// graph"): radios 101..113 choose the transiting points, all the slow planets (Jupiter to
// Pluto, 101) or one of the points Sun .. node (102..113); the start date 201 and time 202;
// the step in days 203. The graph covers twenty steps.
class TransitsLineDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kSlowPlanets = 0;  // the choice of radio 101

    // Edits the start (the record's birth time), the choice (0 slow planets, else a PointId)
    // and the step in place, on OK only.
    TransitsLineDialog(ChartRecord& start, int& choice, double& stepDays, int dateOrder,
                       QWidget* parent = nullptr);

    static bool Run(ChartRecord& start, int& choice, double& stepDays, int dateOrder,
                    QWidget* parent);

public slots:
    void accept() override;

private:
    ChartRecord& start_;
    int& choice_;
    double& step_;
    QRadioButton* radios_[13]{};
    DateField* date_{nullptr};
    TimeField* time_{nullptr};
    RealField* stepField_{nullptr};
};

}  // namespace velmora
