/*
 * Shows the solar revolution dialog on its own copy of the input. It has an age field and a
 * locality edit bound to the second chart inside that copy. The locality edit may change
 * input_.second while the dialog is open, but the age is written back only when OK passes its
 * check.
 */
#include "charts/ui/SolarRevolutionDialog.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/DialogControls.h"

namespace velmora {

SolarRevolutionDialog::SolarRevolutionDialog(const SolarRevolutionInput& input,
                                             LocalityChooser chooser, QWidget* parent)
    : QDialog(parent), input_(input) {
    setObjectName(QStringLiteral("SOLARREVOL"));
    setWindowTitle(QStringLiteral("Solaire revolution"));

    age_ = MakeIntegerField(kAgeField, this);
    age_->setObjectName(QStringLiteral("101"));
    age_->Show(input_.age);
    locality_ = new SecondChartLocalityField(input_.second, std::move(chooser), this);
    locality_->setObjectName(QStringLiteral("102"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Age"), this), 0, 0);
    grid->addWidget(age_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Locality"), this), 1, 0);
    grid->addWidget(locality_, 1, 1);
    grid->addLayout(MakeOkCancel(this), 2, 0, 1, 2);
}

void SolarRevolutionDialog::accept() {
    // When the age is refused, the dialog stays open and input_.age keeps its old value.
    if (!age_->AcceptCheck()) return;
    input_.age = age_->Read();
    QDialog::accept();
}

}  // namespace velmora
