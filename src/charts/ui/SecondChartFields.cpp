/*
 * Builds the controls shared by the second-chart dialogs: a date and time pair for one moment,
 * integer fields cut to given limits, and a locality edit bound to a chart record. MomentFields
 * places its labels and fields in rows 0 and 1 of the caller's grid. On OK it runs the date check
 * before the time check, and both write into the same moment. The locality edit reacts only to the
 * user's edits. It asks LocalityValidatorStep what to do, may run the chooser on the record, and,
 * unless told to do nothing, ends by showing the record's locality again.
 */
#include "charts/ui/SecondChartFields.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include "engine/text/EntryFields.h"
#include "engine/text/FileError.h"
#include "engine/text/ui/DateField.h"
#include "engine/text/ui/FileErrorBox.h"
#include "engine/text/ui/TimeField.h"
#include "places/Locality.h"
#include "platform/AnsiText.h"

namespace velmora {

MomentFields::MomentFields(QGridLayout* grid, const DateTimeBlock& shown, int dateOrder,
                           QWidget* dialog) {
    // Both fields are parented to the dialog, which deletes them, so the raw pointers kept here
    // are valid only while the dialog lives.
    date_ = new DateField(dateOrder, dialog);
    date_->setObjectName(QStringLiteral("101"));
    date_->Show(shown);
    time_ = new TimeField(dialog);
    time_->setObjectName(QStringLiteral("102"));
    time_->Show(shown);
    auto* dateLabel = new QLabel(FromAnsi(DateLabel(dateOrder)), dialog);
    dateLabel->setObjectName(QStringLiteral("201"));
    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time 0.0 - 23.59"), dialog), 1, 0);
    grid->addWidget(time_, 1, 1);
}

bool MomentFields::AcceptCheck(DateTimeBlock& moment) {
    // The && stops at the first refusal: when the date is refused, the time check never runs and
    // the dialog shows one complaint at a time.
    return date_->AcceptCheck(moment) && time_->AcceptCheck(moment);
}

IntegerRangeField* MakeIntegerField(IntegerFieldLimits limits, QWidget* parent) {
    return new IntegerRangeField(limits.width, IntegerRange{limits.minimum, limits.maximum},
                                 EmptyText::kRefused, parent);
}

SecondChartLocalityField::SecondChartLocalityField(ChartRecord& record, LocalityChooser chooser,
                                                   QWidget* parent)
    : QLineEdit(parent), record_(record), chooser_(std::move(chooser)) {
    // Filling the field here does not trigger the check, because QLineEdit emits textEdited only
    // for the user's edits and not for setText.
    setMaxLength(kLocalityFieldLimit);
    ShowLocality();
    // Only the user's typing counts; the field's own refills do not call the check again.
    connect(this, &QLineEdit::textEdited, this, &SecondChartLocalityField::TextEdited);
}

void SecondChartLocalityField::ShowLocality() { setText(FromAnsi(LocalityName(record_))); }

void SecondChartLocalityField::TextEdited(const QString& text) {
    // choosing_ blocks re-entry: while the chooser runs, possibly with its own window, an edit
    // reaching this slot is ignored instead of opening a second chooser.
    if (!chooser_ || choosing_) return;
    const std::string typed = ToAnsi(text);
    // The step depends on both the typed text and the locality name the record holds now.
    switch (LocalityValidatorStep(typed, LocalityName(record_))) {
        // The typed text stays in the field as it is.
        case LocalityFieldStep::kNothing:
            return;
        // Breaking out leads to ShowLocality below, which throws away what was typed.
        case LocalityFieldStep::kShowLocality:
            break;
        case LocalityFieldStep::kChooseThenShow:
            choosing_ = true;
            try {
                // The chooser may change record_. Its errors are reported here, so they do not
                // escape the Qt slot.
                chooser_(typed, record_, window());
            } catch (const FileError& error) {
                ShowFileError(error, window());
            } catch (const std::exception& failure) {
                QMessageBox::critical(window(), window()->windowTitle(),
                                      QString::fromLocal8Bit(failure.what()));
            }
            choosing_ = false;
            break;
    }
    // Refills the field from the record, so it shows the chosen locality, or the previous one when
    // nothing was chosen.
    ShowLocality();
}

}  // namespace velmora
