#pragma once

#include <QDialog>
#include <memory>

#include "charts/SecondChart.h"
#include "charts/ui/SecondChartFields.h"

namespace velmora {

// The "Date and time" dialog (resource "DATETIME") of the comparison with a day and of the
// progression: the second chart's date, time and place.
class DateTimeDialog : public QDialog {
    Q_OBJECT

public:
    DateTimeDialog(const DateTimeInput& input, int dateOrder, LocalityChooser chooser,
                   QWidget* parent = nullptr);

    const DateTimeInput& input() const { return input_; }

public slots:
    void accept() override;

private:
    DateTimeInput input_;
    std::unique_ptr<MomentFields> moment_;
    SecondChartLocalityField* locality_{nullptr};
};

}  // namespace velmora
