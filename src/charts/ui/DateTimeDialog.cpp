/*
 * Edits the second chart's date, time and locality in a dialog. MomentFields lays out the date and
 * time rows in the grid, the locality takes row 2 and the buttons row 3. On OK only the date and
 * time are checked before the dialog closes.
 */
#include "charts/ui/DateTimeDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/DialogControls.h"

namespace velmora {

DateTimeDialog::DateTimeDialog(const DateTimeInput& input, int dateOrder, LocalityChooser chooser,
                               QWidget* parent)
    : QDialog(parent), input_(input) {
    setObjectName(QStringLiteral("DATETIME"));
    setWindowTitle(QStringLiteral("Date and time"));

    auto* grid = new QGridLayout(this);
    // The moment fields are owned through this pointer and work on the second chart's birth time.
    moment_ = std::make_unique<MomentFields>(grid, input_.second.birthTime, dateOrder, this);
    locality_ = new SecondChartLocalityField(input_.second, std::move(chooser), this);
    locality_->setObjectName(QStringLiteral("103"));
    grid->addWidget(new QLabel(QStringLiteral("Locality"), this), 2, 0);
    grid->addWidget(locality_, 2, 1);
    grid->addLayout(MakeOkCancel(this), 3, 0, 1, 2);
}

void DateTimeDialog::accept() {
    if (!moment_->AcceptCheck(input_.second.birthTime)) return;
    QDialog::accept();
}

}  // namespace velmora
