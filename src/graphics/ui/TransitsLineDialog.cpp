/*
 * Lets the user pick the transiting points, the start date and time, and the step in days. The
 * dialog works on references; Run points them at copies and writes those back to the caller only
 * on OK, so a cancel leaves the caller's values untouched. accept reads the fields, stays open
 * when the date or time is refused, and commits the step and choice only after both checks pass.
 */
#include "graphics/ui/TransitsLineDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "engine/ChartEngine.h"
#include "engine/text/EntryFields.h"
#include "engine/text/ui/DateField.h"
#include "engine/text/ui/RealField.h"
#include "engine/text/ui/TimeField.h"
#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

TransitsLineDialog::TransitsLineDialog(ChartRecord& start, int& choice, double& stepDays,
                                       int dateOrder, QWidget* parent)
    : QDialog(parent), start_(start), choice_(choice), step_(stepDays) {
    setObjectName(QStringLiteral("TRANSITSLINE"));
    setWindowTitle(QStringLiteral("Transit line graph"));
    auto* grid = new QGridLayout(this);
    auto* points = new QGroupBox(QStringLiteral("Transiting"), this);
    auto* pointsGrid = new QGridLayout(points);
    for (int k = 0; k < 13; ++k) {
        const QString text = k == kSlowPlanets ? QStringLiteral("Jupiter to Pluto")
                                               : FromAnsi(PointLongName(k)).trimmed();
        radios_[k] = new QRadioButton(text, points);
        radios_[k]->setObjectName(QString::number(101 + k));
        // Seven rows, then a second column: radio k sits at row k % 7, column k / 7, so k = 9
        // lands in row 2 of column 1.
        pointsGrid->addWidget(radios_[k], k % 7, k / 7);
    }
    // A choice outside 0..12 falls back to the slow-planets radio.
    radios_[choice_ >= 0 && choice_ <= 12 ? choice_ : 0]->setChecked(true);
    grid->addWidget(points, 0, 0, 1, 2);

    date_ = new DateField(dateOrder, this);
    date_->setObjectName(QStringLiteral("201"));
    time_ = new TimeField(this);
    time_->setObjectName(QStringLiteral("202"));
    stepField_ = new RealField(6, 2, this);
    stepField_->setObjectName(QStringLiteral("203"));
    grid->addWidget(new QLabel(FromAnsi(DateLabel(dateOrder)), this), 1, 0);
    grid->addWidget(date_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time"), this), 2, 0);
    grid->addWidget(time_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Step in days"), this), 3, 0);
    grid->addWidget(stepField_, 3, 1);
    grid->addLayout(MakeOkCancel(this), 4, 0, 1, 2);

    date_->Show(start_.birthTime);
    time_->Show(start_.birthTime);
    stepField_->Show(step_);
}

void TransitsLineDialog::accept() {
    // At most 20 characters of the step text are parsed.
    const double step = ReadReal(ToAnsi(stepField_->text().left(20)));
    // Either check refusing returns without closing, so the user can correct the field.
    if (!date_->AcceptCheck(start_.birthTime)) return;
    if (!time_->AcceptCheck(start_.birthTime)) return;
    step_ = step;
    for (int k = 0; k < 13; ++k)
        if (radios_[k]->isChecked()) choice_ = k;
    QDialog::accept();
}

bool TransitsLineDialog::Run(ChartRecord& start, int& choice, double& stepDays, int dateOrder,
                             QWidget* parent) {
    ChartRecord startCopy = start;
    int choiceCopy = choice;
    double stepCopy = stepDays;
    TransitsLineDialog dialog(startCopy, choiceCopy, stepCopy, dateOrder, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    start = startCopy;
    choice = choiceCopy;
    stepDays = stepCopy;
    return true;
}

}  // namespace velmora
