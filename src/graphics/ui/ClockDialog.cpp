/*
 * Dialog that edits a chart record's date and time together with a step, titled and labelled
 * either for a clock (step in hours) or for a line graph (step in days). The constructor lays out
 * a grid of date, time and step fields with OK and Cancel, filled from the record and step it is
 * given. accept reads the step, then checks the date, the time and the step in that order, closing
 * only when all pass. Run wraps this around copies.
 */
#include "graphics/ui/ClockDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "engine/text/EntryFields.h"
#include "engine/text/ui/DateField.h"
#include "engine/text/ui/RangeRefusal.h"
#include "engine/text/ui/RealField.h"
#include "engine/text/ui/TimeField.h"
#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {

constexpr int kStepWidth = 6;
constexpr int kStepDecimals = 2;
constexpr int kStepReadLimit = 20;  // characters of the step text that are read

}  // namespace

ClockDialog::ClockDialog(Variant variant, ChartRecord& record, double& step, int dateOrder,
                         QWidget* parent)
    : QDialog(parent), record_(record), step_(step) {
    setObjectName(QStringLiteral("CLOCK"));
    setWindowTitle(variant == Variant::Clock ? QStringLiteral("Clock")
                                             : QStringLiteral("Line graph"));

    date_ = new DateField(dateOrder, this);
    date_->setObjectName(QStringLiteral("101"));
    time_ = new TimeField(this);
    time_->setObjectName(QStringLiteral("102"));
    stepField_ = new RealField(kStepWidth, kStepDecimals, this);
    stepField_->setObjectName(QStringLiteral("103"));
    auto* stepLabel = new QLabel(variant == Variant::Clock ? QStringLiteral("Step in hours")
                                                           : QStringLiteral("Step in days"),
                                 this);
    stepLabel->setObjectName(QStringLiteral("104"));
    QHBoxLayout* buttons = MakeOkCancel(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(FromAnsi(DateLabel(dateOrder)), this), 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time"), this), 1, 0);
    grid->addWidget(time_, 1, 1);
    grid->addWidget(stepLabel, 2, 0);
    grid->addWidget(stepField_, 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);

    // The date and time fields both start from the record's birth time, and the step field from
    // the current step.
    date_->Show(record_.birthTime);
    time_->Show(record_.birthTime);
    stepField_->Show(step_);
}

void ClockDialog::accept() {
    // Only the first 20 characters are read as a number. The step is written before any check, so
    // a refused dialog still holds the typed value; through Run that affects only the copy.
    step_ = ReadReal(ToAnsi(stepField_->text().left(kStepReadLimit)));
    // The date is checked first; a refusal keeps the dialog open with the field as typed.
    if (!date_->AcceptCheck(record_.birthTime)) return;
    // The time is checked after the date and goes into the same birthTime.
    if (!time_->AcceptCheck(record_.birthTime)) return;
    // A step of 0 would show the same moment forever.
    if (!AcceptInRange(stepField_, step_, kGraphStepRange)) return;
    // Reached only when date, time and step have all passed; each refusal returns early and leaves
    // the dialog open.
    QDialog::accept();
}

bool ClockDialog::Run(Variant variant, ChartRecord& record, double& step, int dateOrder,
                      QWidget* parent) {
    // The dialog edits copies, so a cancelled dialog leaves the caller's values as they were.
    ChartRecord recordCopy = record;
    double stepCopy = step;
    ClockDialog dialog(variant, recordCopy, stepCopy, dateOrder, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Both values are copied back together, so the caller never sees a new date with an old step.
    record = recordCopy;
    step = stepCopy;
    return true;
}

}  // namespace velmora
