#pragma once

#include <QLineEdit>
#include <functional>

class QDialog;
class QLayout;
#include <string>

#include "charts/SecondChart.h"
#include "engine/ChartRecord.h"
#include "places/ui/LocalityValidator.h"

namespace velmora {

// Lets the user pick a locality for the typed text (CP1252) and copies it into the record;
// true when one was copied. May throw FileError when the localities table cannot be read.
// An integer edit that takes `width` characters, lets only digits be typed and, when its
// dialog is confirmed, refuses a value outside its range with the "Validator" message.
class IntegerRangeField : public QLineEdit {
    Q_OBJECT

public:
    IntegerRangeField(IntegerFieldLimits limits, QWidget* parent = nullptr);

    void Show(long value);
    // True when the text is an integer of the range; otherwise shows the range message
    // (owned by the field's dialog), puts the focus here and returns false.
    bool AcceptCheck();
    // The text as an integer, read the way numbers in the tables are read.
    int Read() const;

private:
    IntegerFieldLimits limits_;
};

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
