/*
 * Builds the Transits dialog on a copy of the input. Column 0 holds one check box per transiting
 * point. Column 1 holds the locality edit, the date and the months field, each under its label.
 * The check boxes and the months are copied back only in accept, after the date and the months
 * pass their checks. The locality edit changes input_.second as soon as the user chooses a
 * locality.
 */
#include "charts/ui/TransitsDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "engine/ChartEngine.h"
#include "engine/text/EntryFields.h"
#include "engine/text/ui/DateField.h"
#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

TransitsDialog::TransitsDialog(const TransitsInput& input, int dateOrder, LocalityChooser chooser,
                               QWidget* parent)
    : QDialog(parent), input_(input) {
    setObjectName(QStringLiteral("TRANSITS"));
    setWindowTitle(QStringLiteral("Transits"));

    auto* grid = new QGridLayout(this);
    int row = 0;
    for (int point = kFirstTransitingPoint; point <= kLastTransitingPoint; ++point) {
        const std::string_view name = PointLongName(point);
        auto* box = new QCheckBox(FromAnsi(name), this);
        // Each box is named after its control number, so point 3 gets "103".
        box->setObjectName(QString::number(100 + point));
        box->setChecked(input_.transiting[point] != 0);
        // points_ is indexed by point number, so accept reads the same slot. Slots below
        // kFirstTransitingPoint stay null.
        points_[point] = box;
        grid->addWidget(box, row++, 0);
    }
    locality_ = new SecondChartLocalityField(input_.second, std::move(chooser), this);
    locality_->setObjectName(QStringLiteral("201"));
    date_ = new DateField(dateOrder, this);
    date_->setObjectName(QStringLiteral("202"));
    date_->Show(input_.second.birthTime);
    months_ = MakeIntegerField(kTransitMonthsField, this);
    months_->setObjectName(QStringLiteral("203"));
    months_->Show(input_.months);

    int fieldRow = 0;
    grid->addWidget(new QLabel(QStringLiteral("Locality"), this), fieldRow++, 1);
    grid->addWidget(locality_, fieldRow++, 1);
    grid->addWidget(new QLabel(FromAnsi(DateLabel(dateOrder)), this), fieldRow++, 1);
    grid->addWidget(date_, fieldRow++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Period in months:"), this), fieldRow++, 1);
    grid->addWidget(months_, fieldRow++, 1);
    // OK/Cancel goes under the taller column and spans both columns. For example, with 9 boxes and
    // 6 field rows it lands on row 9.
    grid->addLayout(MakeOkCancel(this), std::max(row, fieldRow), 0, 1, 2);
}

void TransitsDialog::accept() {
    // The checks run in the order the fields were made; the locality field always accepts.
    if (!date_->AcceptCheck(input_.second.birthTime)) return;
    if (!months_->AcceptCheck()) return;
    for (int point = kFirstTransitingPoint; point <= kLastTransitingPoint; ++point)
        input_.transiting[point] = points_[point]->isChecked() ? 1 : 0;
    input_.months = months_->Read();
    QDialog::accept();
}

}  // namespace velmora
