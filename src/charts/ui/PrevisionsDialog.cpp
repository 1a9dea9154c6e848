/*
 * Edits the second chart's moment, the step in dd.hh form and the number of steps. MomentFields
 * fills the first grid rows, and the step and count fields take rows 2 and 3. accept checks the
 * moment, then the count, and only then reads step and count into the input.
 */
#include "charts/ui/PrevisionsDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "engine/text/ui/RealField.h"
#include "ui/DialogControls.h"

namespace velmora {

PrevisionsDialog::PrevisionsDialog(const PrevisionsInput& input, int dateOrder, QWidget* parent)
    : QDialog(parent), input_(input) {
    setObjectName(QStringLiteral("PREVISIONS"));
    setWindowTitle(QStringLiteral("Previsions"));

    auto* grid = new QGridLayout(this);
    moment_ = std::make_unique<MomentFields>(grid, input_.second.birthTime, dateOrder, this);
    // Width and decimals come from the prevision step constants, matching the "dd.hh" form in its
    // label.
    step_ = new RealField(kPrevisionStepWidth, kPrevisionStepDecimals, this);
    step_->setObjectName(QStringLiteral("103"));
    step_->Show(input_.step);
    steps_ = MakeIntegerField(kPrevisionStepsField, this);
    steps_->setObjectName(QStringLiteral("104"));
    steps_->Show(input_.steps);

    grid->addWidget(new QLabel(QStringLiteral("Step = dd.hh"), this), 2, 0);
    grid->addWidget(step_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number steps"), this), 3, 0);
    grid->addWidget(steps_, 3, 1);
    grid->addLayout(MakeOkCancel(this), 4, 0, 1, 2);
}

void PrevisionsDialog::accept() {
    // The step field has no check of its own; the others run in the order they were made.
    if (!moment_->AcceptCheck(input_.second.birthTime)) return;
    if (!steps_->AcceptCheck()) return;
    // Read only after both checks have passed, so a refused OK leaves step and steps as they were
    // given.
    input_.step = step_->Read();
    input_.steps = steps_->Read();
    QDialog::accept();
}

}  // namespace velmora
