#include "charts/ui/DateTimeDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "engine/text/EntryFields.h"
#include "engine/text/ui/DateField.h"
#include "engine/text/ui/TimeField.h"
#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

DateTimeDialog::DateTimeDialog(const DateTimeInput& input, int dateOrder, LocalityChooser chooser,
                               QWidget* parent)
    : QDialog(parent), input_(input) {
    setObjectName(QStringLiteral("DATETIME"));
    setWindowTitle(QStringLiteral("Date and time"));

    date_ = new DateField(dateOrder, this);
    date_->setObjectName(QStringLiteral("101"));
    date_->Show(input_.second.birthTime);
    time_ = new TimeField(this);
    time_->setObjectName(QStringLiteral("102"));
    time_->Show(input_.second.birthTime);
    locality_ = new SecondChartLocalityField(input_.second, std::move(chooser), this);
    locality_->setObjectName(QStringLiteral("103"));
    auto* dateLabel = new QLabel(FromAnsi(DateLabel(dateOrder)), this);
    dateLabel->setObjectName(QStringLiteral("201"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time 0.0 - 23.59"), this), 1, 0);
    grid->addWidget(time_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Locality"), this), 2, 0);
    grid->addWidget(locality_, 2, 1);
    grid->addLayout(MakeOkCancel(this), 3, 0, 1, 2);
}

void DateTimeDialog::accept() {
    if (!date_->AcceptCheck(input_.second.birthTime)) return;
    if (!time_->AcceptCheck(input_.second.birthTime)) return;
    QDialog::accept();
}

}  // namespace velmora
