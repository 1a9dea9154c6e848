#pragma once

#include <QDialog>

#include "charts/SecondChart.h"
#include "charts/ui/SecondChartFields.h"

namespace velmora {

// The solar revolution dialog (resource "SOLARREVOL"): the age in years and the place of
// the solar return.
class SolarRevolutionDialog : public QDialog {
    Q_OBJECT

public:
    SolarRevolutionDialog(const SolarRevolutionInput& input, LocalityChooser chooser,
                          QWidget* parent = nullptr);

    const SolarRevolutionInput& input() const { return input_; }

public slots:
    void accept() override;

private:
    SolarRevolutionInput input_;
    IntegerRangeField* age_{nullptr};
    SecondChartLocalityField* locality_{nullptr};
};

}  // namespace velmora
