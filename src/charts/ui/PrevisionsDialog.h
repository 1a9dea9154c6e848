#pragma once

#include <QDialog>
#include <memory>

#include "charts/SecondChart.h"
#include "charts/ui/SecondChartFields.h"

namespace velmora {

class RealField;

// The "Previsions" dialog (resource "PREVISIONS"): the first moment, the step between two
// previsions in days.hours and the number of steps.
class PrevisionsDialog : public QDialog {
    Q_OBJECT

public:
    PrevisionsDialog(const PrevisionsInput& input, int dateOrder, QWidget* parent = nullptr);

    const PrevisionsInput& input() const { return input_; }

public slots:
    void accept() override;

private:
    PrevisionsInput input_;
    std::unique_ptr<MomentFields> moment_;
    RealField* step_{nullptr};
    IntegerRangeField* steps_{nullptr};
};

}  // namespace velmora
