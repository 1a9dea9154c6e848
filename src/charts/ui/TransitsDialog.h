#pragma once

#include <QDialog>
#include <array>

#include "charts/SecondChart.h"
#include "charts/ui/SecondChartFields.h"

class QCheckBox;

namespace velmora {

class DateField;

// The "Transits" dialog (resource "TRANSITS"): which points transit, the second chart's
// place and date, and the period in months. The second chart keeps its time.
class TransitsDialog : public QDialog {
    Q_OBJECT

public:
    TransitsDialog(const TransitsInput& input, int dateOrder, LocalityChooser chooser,
                   QWidget* parent = nullptr);

    // The input as confirmed; meaningful after OK.
    const TransitsInput& input() const { return input_; }

public slots:
    void accept() override;

private:
    TransitsInput input_;
    std::array<QCheckBox*, kLastTransitingPoint + 1> points_{};
    SecondChartLocalityField* locality_{nullptr};
    DateField* date_{nullptr};
    IntegerRangeField* months_{nullptr};
};

}  // namespace velmora
