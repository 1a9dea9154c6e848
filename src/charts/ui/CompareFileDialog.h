#pragma once

#include <QDialog>
#include <array>

#include "charts/SecondChart.h"
#include "charts/ui/SecondChartFields.h"

class QRadioButton;

namespace velmora {

// The "Compare to file" dialog (resource "COMPAREFILE"): which sex to compare with, the ages
// and the point limits.
class CompareFileDialog : public QDialog {
    Q_OBJECT

public:
    explicit CompareFileDialog(const CompareFileInput& input, QWidget* parent = nullptr);

    const CompareFileInput& input() const { return input_; }

public slots:
    void accept() override;

private:
    CompareFileInput input_;
    QRadioButton* woman_{nullptr};
    QRadioButton* man_{nullptr};
    QRadioButton* both_{nullptr};
    // 201 age minimum, 202 age maximum, 203 points positive, 204 points negative,
    // 205 positive-negative.
    std::array<IntegerRangeField*, 5> fields_{};
};

}  // namespace velmora
