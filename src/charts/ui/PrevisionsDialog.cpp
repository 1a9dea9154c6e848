#include "charts/ui/PrevisionsDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "engine/text/EntryFields.h"
#include "engine/text/ui/DateField.h"
#include "engine/text/ui/RealField.h"
#include "engine/text/ui/TimeField.h"
#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

PrevisionsDialog::PrevisionsDialog(const PrevisionsInput& input, int dateOrder, QWidget* parent)
    : QDialog(parent), input_(input) {
    setObjectName(QStringLiteral("PREVISIONS"));
    setWindowTitle(QStringLiteral("Previsions"));

    date_ = new DateField(dateOrder, this);
    date_->setObjectName(QStringLiteral("101"));
    date_->Show(input_.second.birthTime);
    time_ = new TimeField(this);
    time_->setObjectName(QStringLiteral("102"));
    time_->Show(input_.second.birthTime);
    step_ = new RealField(kPrevisionStepWidth, kPrevisionStepDecimals, this);
    step_->setObjectName(QStringLiteral("103"));
    step_->Show(input_.step);
    steps_ = MakeIntegerField(kPrevisionStepsField, this);
    steps_->setObjectName(QStringLiteral("104"));
    steps_->Show(input_.steps);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(FromAnsi(DateLabel(dateOrder)), this), 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time 0.0 - 23.59"), this), 1, 0);
    grid->addWidget(time_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Step = dd.hh"), this), 2, 0);
    grid->addWidget(step_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number steps"), this), 3, 0);
    grid->addWidget(steps_, 3, 1);
    grid->addLayout(MakeOkCancel(this), 4, 0, 1, 2);
}

void PrevisionsDialog::accept() {
    // The step field has no check of its own; the others run in the order they were made.
    if (!date_->AcceptCheck(input_.second.birthTime)) return;
    if (!time_->AcceptCheck(input_.second.birthTime)) return;
    if (!steps_->AcceptCheck()) return;
    input_.step = step_->Read();
    input_.steps = steps_->Read();
    QDialog::accept();
}

}  // namespace velmora
