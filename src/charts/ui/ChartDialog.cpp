/*
 * Edits a working copy of one chart's birth data (names, sex, locality, date, time and time shift)
 * in a dialog. The constructor builds the fields and fills them from the record, then connects
 * edits of the locality, date, time and time-shift fields to RefreshLocality and
 * RefreshProvenance, which show the record's coordinates and country and where an automatic shift
 * would come from. On OK, accept copies the fields into the copy and runs the checks one after
 * another, stopping at the first refusal with the dialog left open. EditChart and NewChart run the
 * dialog modally and write the copy back only when it is accepted.
 */
#include "charts/ui/ChartDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "engine/text/EntryFields.h"
#include "engine/text/FileError.h"
#include "engine/text/ValueChecks.h"
#include "engine/text/ui/DateField.h"
#include "engine/text/ui/FileErrorBox.h"
#include "engine/text/ui/RealField.h"
#include "engine/text/ui/TimeField.h"
#include "places/ui/LocalityValidator.h"
#include "platform/AnsiText.h"
#include "settings/Options.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {

// The most characters a name, first name or remark may hold; it caps typing in the edit and is
// used again to cut the stored bytes.
constexpr int kNameLimit = 20;

// Converts the text to the record's single-byte form with ToAnsi, cuts the bytes to `limit`, and
// stores them in the fixed-size field; the cut counts bytes, so a limit of 20 keeps the first 20
// converted bytes.
template <std::size_t N>
void StoreField(std::array<char, N>& field, const QString& text, std::size_t limit) {
    std::string bytes = ToAnsi(text);
    if (bytes.size() > limit) bytes.resize(limit);
    SetFieldText(field, bytes);
}

// A number right-aligned in `width` characters, as the coordinates are shown.
QString Padded(double value, int width, int decimals) {
    // A positive width pads on the left: 8.5 with width 7 and 2 decimals gives "   8.50", four
    // characters behind three spaces.
    return QStringLiteral("%1").arg(value, width, 'f', decimals);
}

// The object name is the control's number, so each control can be found by it; `limit` caps the
// characters that can be typed.
QLineEdit* MakeEdit(QWidget* parent, int id, int limit) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setMaxLength(limit);
    return edit;
}

// A read-only value of the chosen locality, numbered like the edits, with a minimum width of 60
// pixels.
QLabel* MakeStatic(QWidget* parent, int id) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    label->setMinimumWidth(60);
    return label;
}

}  // namespace

// The record is a working copy; nothing reaches the caller's record until EditChart copies it back
// after OK.
ChartDialog::ChartDialog(const ChartRecord& record, int dateOrder, ChartDialogServices services,
                         QWidget* parent)
    : QDialog(parent), record_(record), dateOrder_(dateOrder), services_(std::move(services)) {
    setObjectName(QStringLiteral("NEWCHART"));
    setWindowTitle(QStringLiteral("New"));

    name_ = MakeEdit(this, 101, kNameLimit);
    firstName_ = MakeEdit(this, 102, kNameLimit);
    remark_ = MakeEdit(this, 103, kNameLimit);
    man_ = new QRadioButton(QStringLiteral("Man"), this);
    man_->setObjectName(QStringLiteral("104"));
    woman_ = new QRadioButton(QStringLiteral("Woman"), this);
    woman_->setObjectName(QStringLiteral("105"));
    locality_ = MakeEdit(this, 106, kLocalityFieldLimit);
    longitude_ = MakeStatic(this, 107);
    latitude_ = MakeStatic(this, 108);
    countryCode_ = MakeStatic(this, 109);
    areaCode_ = MakeStatic(this, 110);
    countryName_ = MakeStatic(this, 111);
    // The date field is given the date order, the same one the label below is built from.
    date_ = new DateField(dateOrder_, this);
    date_->setObjectName(QStringLiteral("112"));
    time_ = new TimeField(this);
    time_->setObjectName(QStringLiteral("113"));
    timeShift_ = new RealField(6, 2, this);
    timeShift_->setObjectName(QStringLiteral("114"));
    // Keystrokes in the time-shift field pass through IsTimeShiftChar before they reach the text.
    timeShift_->SetCharacterFilter(IsTimeShiftChar);
    auto* dateLabel = new QLabel(FromAnsi(DateLabel(dateOrder_)), this);
    dateLabel->setObjectName(QStringLiteral("201"));
    QHBoxLayout* buttons = MakeOkCancel(this);

    // Labels sit in column 0 and most fields span columns 1 to 3; the coordinates row splits into
    // two label-field pairs, and `row` advances only on each row's last widget.
    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Name"), this), row, 0);
    grid->addWidget(name_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("First name"), this), row, 0);
    grid->addWidget(firstName_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Remark"), this), row, 0);
    grid->addWidget(remark_, row++, 1, 1, 3);
    auto* sexRow = new QHBoxLayout;
    sexRow->addWidget(man_);
    sexRow->addWidget(woman_);
    sexRow->addStretch();
    grid->addLayout(sexRow, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Locality"), this), row, 0);
    grid->addWidget(locality_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Long."), this), row, 0);
    grid->addWidget(longitude_, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Lat."), this), row, 2);
    grid->addWidget(latitude_, row++, 3);
    // Country code, area code and country name share one row, without a label.
    grid->addWidget(countryCode_, row, 1);
    grid->addWidget(areaCode_, row, 2);
    grid->addWidget(countryName_, row++, 3);
    grid->addWidget(dateLabel, row, 0);
    grid->addWidget(date_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time 0.0 - 23.59"), this), row, 0);
    grid->addWidget(time_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Time shift"), this), row, 0);
    grid->addWidget(timeShift_, row++, 1);
    provenance_ = new QLabel(this);
    provenance_->setObjectName(QStringLiteral("115"));
    grid->addWidget(provenance_, row++, 1, 1, 3);
    grid->addLayout(buttons, row, 0, 1, 4);

    name_->setText(FromAnsi(FieldText(record_.name)));
    firstName_->setText(FromAnsi(FieldText(record_.firstName)));
    remark_->setText(FromAnsi(FieldText(record_.remark)));
    (record_.sex == 1 ? man_ : woman_)->setChecked(true);
    locality_->setText(FromAnsi(FieldText(record_.locality)));
    // Fills the locality labels from the record's values, not from the locality text.
    RefreshLocality();
    date_->Show(record_.birthTime);
    time_->Show(record_.birthTime);
    // The field always starts at "auto" rather than the stored shift, so on OK the shift is looked
    // up unless the user types one.
    timeShift_->setText(QStringLiteral("auto"));

    // Needed again: the call inside RefreshLocality ran before the time-shift field held "auto".
    RefreshProvenance();

    // Connected only after filling, so the Show and setText calls above trigger no refreshes.
    connect(locality_, &QLineEdit::textChanged, this, &ChartDialog::RefreshLocality);
    connect(date_, &QLineEdit::textChanged, this, &ChartDialog::RefreshProvenance);
    connect(time_, &QLineEdit::textChanged, this, &ChartDialog::RefreshProvenance);
    connect(timeShift_, &QLineEdit::textChanged, this, &ChartDialog::RefreshProvenance);
    // Without a chooser no validator is made, so accept finds none and skips the pending lookup.
    if (services_.chooseLocality) {
        // accept looks this object up again with findChild on the locality field.
        auto* validator = new LocalityValidator(locality_, record_, services_.chooseLocality,
                                                services_.localityNames);
        connect(validator, &LocalityValidator::localityChosen, this, &ChartDialog::RefreshLocality);
    }
}

// Called at construction, on every change of the locality text and on a chosen locality; it reads
// only the record, so labels change when the record's coordinates and codes do.
void ChartDialog::RefreshLocality() {
    longitude_->setText(Padded(record_.longitude, 7, 2));
    latitude_->setText(Padded(record_.latitude, 6, 2));
    countryCode_->setText(QString::number(record_.countryCode));
    areaCode_->setText(QString::number(record_.areaCode));
    std::string country;
    if (services_.countryName) {
        try {
            country = services_.countryName(record_.countryCode);
        } catch (const FileError& error) {
            // Shown once: the refresh runs at every keystroke in the locality field.
            if (!tableErrorShown_) {
                // The flag is shared by both catch branches, so one failure of either kind
                // silences the box for the rest of the dialog's life.
                tableErrorShown_ = true;
                ShowFileError(error, this);
            }
        } catch (const std::exception& failure) {
            if (!tableErrorShown_) {
                tableErrorShown_ = true;
                QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(failure.what()));
            }
        }
    }
    // On a failure, or without the service, `country` is still empty and the label is cleared.
    countryName_->setText(FromAnsi(country));
    // The place feeds the time-shift lookup, so the provenance line follows it.
    RefreshProvenance();
}

// Uses a probe copy with the typed date and time, so record_ is not changed while the user types.
void ChartDialog::RefreshProvenance() {
    // Also reached from RefreshLocality during construction, before the time-shift field exists.
    if (provenance_ == nullptr || timeShift_ == nullptr) return;  // still being built
    // Cleared first, so every early return below leaves an empty line rather than a stale one.
    provenance_->clear();
    if (!services_.findTimeShift || !IsAutoTimeShift(ToAnsi(timeShift_->text()))) return;
    const TypedDate date = ReadDate(ToAnsi(date_->text()), dateOrder_);
    const TypedTime time = ReadTime(ToAnsi(time_->text()));
    // Only a complete, valid date and time reach the narrowing casts below.
    if (!IsValidDate(date.year, date.month, date.day) || !IsValidTime(time)) return;
    ChartRecord probe = record_;
    probe.birthTime.year = static_cast<int16_t>(date.year);
    probe.birthTime.month = static_cast<int16_t>(date.month);
    probe.birthTime.day = static_cast<int16_t>(date.day);
    probe.birthTime.hour = static_cast<int16_t>(time.hour);
    probe.birthTime.minute = static_cast<int16_t>(time.minute);
    try {
        ShowProvenance(services_.findTimeShift(probe));
    } catch (const std::exception&) {
        // A table that cannot be read is reported when the dialog is confirmed; the line
        // that only informs stays empty while the user types.
    }
}

void ChartDialog::ShowProvenance(const TimeShiftFinding& finding) {
    provenance_->setText(FromAnsi(TimeShiftProvenance(finding)));
}

// A typed shift is accepted as accept read it. For "auto" the finding starts as an uncertain
// estimate holding the shift already in the record, so without the lookup service the question box
// below is always shown and the dialog stays open.
bool ChartDialog::AcceptTimeShift() {
    const std::string text = ToAnsi(timeShift_->text());
    if (!IsAutoTimeShift(text)) return true;
    TimeShiftFinding finding;
    finding.certain = false;
    finding.reason = TimeShiftReason::kEstimated;
    finding.shift = record_.timeShift;
    if (services_.findTimeShift) {
        try {
            // A failing lookup keeps the dialog open after its box.
            finding = services_.findTimeShift(record_);
        } catch (const FileError& error) {
            ShowFileError(error, this);
            return false;
        } catch (const std::exception& failure) {
            QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(failure.what()));
            return false;
        }
    }
    // Stored before the check so that TimeShiftProblem judges the value that would be saved.
    record_.timeShift = finding.shift;
    // A damaged time table can hold a shift no one could type; it is never stored.
    if (const auto problem = TimeShiftProblem(record_.timeShift)) {
        QMessageBox box(QMessageBox::Critical, windowTitle(),
                        QStringLiteral("The time tables give a %1; type the time shift.")
                            .arg(FromAnsi(*problem)),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("ShiftOutOfRange"));
        box.exec();
        // The refused shift is replaced by 0.0 and shown, so the field no longer reads "auto" and
        // the user has to type a shift.
        record_.timeShift = 0.0;
        timeShift_->Show(record_.timeShift);
        timeShift_->setFocus();
        return false;
    }
    // An uncertain shift is still shown in the field, so unless the user changes it, the next OK
    // reads that number as a typed shift.
    if (finding.certain) return true;
    // Skipped and repeated hours get their own message naming both shifts; the others the
    // program's long-standing "Adjustment not found".
    const bool clockChange = finding.reason == TimeShiftReason::kSkippedHour ||
                             finding.reason == TimeShiftReason::kRepeatedHour;
    QMessageBox box(clockChange ? QMessageBox::Warning : QMessageBox::NoIcon, QString(),
                    FromAnsi(TimeShiftQuestion(finding)), QMessageBox::Ok, this);
    box.setObjectName(clockChange ? QStringLiteral("ClockChangeHour")
                                  : QStringLiteral("AdjustmentNotFound"));
    box.exec();
    timeShift_->Show(record_.timeShift);
    ShowProvenance(finding);  // after Show, whose text change cleared the line
    timeShift_->setFocus();
    return false;
}

// A line break or tab in a name would split the chart's line in lists and the index.
bool ChartDialog::AcceptNames() {
    // Checked on the converted bytes, the form that is stored; the first offending field, in the
    // order name, first name, remark, gets the focus.
    for (QLineEdit* field : {name_, firstName_, remark_}) {
        if (!HasControlCharacter(ToAnsi(field->text()))) continue;
        QMessageBox box(QMessageBox::Critical, windowTitle(),
                        QStringLiteral("Names and remarks cannot hold control characters."),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("ControlCharacters"));
        box.exec();
        field->setFocus();
        return false;
    }
    return true;
}

// The coordinates come from the options' default place or a locality of the tables; a damaged
// file's values (NaN, a latitude of 9999.99) are refused as a typed value would be.
bool ChartDialog::AcceptPlace() {
    const auto problem = PlaceProblem(record_.latitude, record_.longitude);
    if (!problem) return true;
    QMessageBox box(
        QMessageBox::Critical, windowTitle(),
        QStringLiteral("The place has %1; choose the locality again.").arg(FromAnsi(*problem)),
        QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("PlaceOutOfRange"));
    box.exec();
    // The coordinates are shown only in labels, so the focus goes to the locality field, where a
    // new choice starts.
    locality_->setFocus();
    return false;
}

// The names are checked before anything is stored. The text fields, sex and time shift are then
// written into the copy before the date and time checks, so a later refusal leaves them changed in
// the copy only.
void ChartDialog::accept() {
    if (!AcceptNames()) return;
    // A locality typed but not yet looked up is looked up first; without a choice the dialog
    // stays open on the locality the record holds.
    if (auto* validator = locality_->findChild<LocalityValidator*>()) {
        if (!validator->ResolvePending()) return;
    }
    StoreField(record_.name, name_->text(), kNameLimit);
    StoreField(record_.firstName, firstName_->text(), kNameLimit);
    StoreField(record_.remark, remark_->text(), kNameLimit);
    StoreField(record_.locality, locality_->text(), kLocalityFieldLimit);
    record_.sex = man_->isChecked() ? 1 : 0;
    // For "auto" this value is only provisional; AcceptTimeShift replaces it with the looked-up
    // shift.
    record_.timeShift = timeShift_->Read();
    // The checks run in the order the fields were made and stop at the first refusal.
    if (!date_->AcceptCheck(record_.birthTime)) return;
    if (!time_->AcceptCheck(record_.birthTime)) return;
    if (!AcceptPlace()) return;
    if (!AcceptTimeShift()) return;
    QDialog::accept();
}

// On Cancel the caller's record is left as it was.
bool ChartDialog::EditChart(ChartRecord& record, int dateOrder, const ChartDialogServices& services,
                            QWidget* parent) {
    ChartDialog dialog(record, dateOrder, services, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    record = dialog.record();
    return true;
}

// The caller's record is reset before editing, so after Cancel it holds the clock's time and the
// default place, not its old content.
bool ChartDialog::NewChart(ChartRecord& record, const Options& options,
                           const ChartDialogServices& services, const LocalClock& clock,
                           QWidget* parent) {
    record = ChartRecord{};
    FillFromClock(record.birthTime, clock);
    SetFieldText(record.locality, FieldText(options.defaultLocality));
    record.countryCode = options.defaultCountryCode;
    record.areaCode = options.defaultAreaCode;
    record.longitude = options.defaultLongitude;
    record.latitude = options.defaultLatitude;
    return EditChart(record, DateOrderOf(options), services, parent);
}

}  // namespace velmora
