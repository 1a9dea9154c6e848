#pragma once

#include <QLineEdit>

class QGridLayout;

#include "charts/SecondChart.h"
#include "engine/ChartRecord.h"
#include "engine/text/ui/IntegerRangeField.h"
#include "places/ui/LocalityValidator.h"

namespace velmora {

class DateField;
class TimeField;

// The date (control 101) and time (102) of a second chart's moment with their labels (the date
// label is control 201), in the first two rows of the dialog's grid.
class MomentFields {
public:
    MomentFields(QGridLayout* grid, const DateTimeBlock& shown, int dateOrder, QWidget* dialog);
    // The checks of the two fields on OK, date first: true when both may be kept, the moment
    // then holding what they show.
    bool AcceptCheck(DateTimeBlock& moment);

private:
    DateField* date_{nullptr};
    TimeField* time_{nullptr};
};

// An integer field of the second-chart dialogs: its width and range from the limits; an empty
// text is refused.
IntegerRangeField* MakeIntegerField(IntegerFieldLimits limits, QWidget* parent);

// The locality edit of the second-chart dialogs, bound to the second chart: typing a third
// character that makes the text differ from the chart's locality lets the user choose a
// locality, and the field then shows the chart's locality again (the chosen one, or the
// previous one when the choice was cancelled). Without a chooser it is a plain edit that
// leaves the chart alone.
class SecondChartLocalityField : public QLineEdit {
    Q_OBJECT

public:
    SecondChartLocalityField(ChartRecord& record, LocalityChooser chooser,
                             QWidget* parent = nullptr);

private:
    void TextEdited(const QString& text);
    void ShowLocality();

    ChartRecord& record_;
    LocalityChooser chooser_;
    bool choosing_{false};
};

}  // namespace velmora
