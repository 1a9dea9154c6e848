/*
 * Runs the locality settings dialog over a copy of the options and a scratch chart record built
 * from them. The locality field starts with the options' default locality, and each edit by the
 * user goes to LocalityValidatorStep, which compares it with the scratch record's name. Depending
 * on the step, the code may first call the chooser to fill the scratch record, and it then
 * rewrites the field from that record. On OK the checked radio buttons set the margin unit and
 * date order, TakeLocality copies the scratch locality into the options, and ConvertMargins
 * rescales the margins from the unit that was in force before. Callers read options() and
 * scratch() after exec returns Accepted.
 */
#include "settings/ui/LocalityDialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/text/FileError.h"
#include "engine/text/FixedText.h"
#include "engine/text/ui/FileErrorBox.h"
#include "places/Locality.h"
#include "platform/AnsiText.h"
#include "settings/LocalityScratch.h"
#include "settings/Margins.h"
#include "ui/DialogControls.h"

namespace velmora {

LocalityDialog::LocalityDialog(const Options& options, LocalityChooser chooser, QWidget* parent)
    : QDialog(parent),
      buffer_(options),
      scratch_(LocalityScratch(options)),
      chooser_(std::move(chooser)) {
    setObjectName(QStringLiteral("OPT_PLACE"));
    setWindowTitle(QStringLiteral("Lieu"));

    locality_ = new QLineEdit(this);
    locality_->setObjectName(QStringLiteral("101"));
    locality_->setMaxLength(kLocalityFieldLimit);
    locality_->setText(FromAnsi(FieldText(buffer_.defaultLocality)));

    auto* unitGroup = new QButtonGroup(this);
    const QString unitNames[] = {QStringLiteral("pica"), QStringLiteral("cm"),
                                 QStringLiteral("inch")};
    auto* unitRow = new QHBoxLayout;
    for (std::size_t i = 0; i < units_.size(); ++i) {
        // The button for marginUnit i gets the object name 201 + i, so the stored index, the array
        // slot and the name all agree (cm is unit 1, named 202).
        units_[i] = MakeRadio(this, unitGroup, 201 + static_cast<int>(i), unitNames[i]);
        unitRow->addWidget(units_[i]);
    }
    unitRow->addStretch();
    auto* orderGroup = new QButtonGroup(this);
    const QString orderNames[] = {QStringLiteral("USA"), QStringLiteral("Europe")};
    auto* orderRow = new QHBoxLayout;
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        orders_[i] = MakeRadio(this, orderGroup, 301 + static_cast<int>(i), orderNames[i]);
        orderRow->addWidget(orders_[i]);
    }
    orderRow->addStretch();
    // A stored value without a button checks none and stays as it is.
    if (buffer_.marginUnit < units_.size()) units_[buffer_.marginUnit]->setChecked(true);
    if (buffer_.dateOrder < orders_.size()) orders_[buffer_.dateOrder]->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Locality"), locality_);
    form->addRow(QStringLiteral("Margins"), unitRow);
    form->addRow(QStringLiteral("Dates"), orderRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancel(this));

    // textEdited fires only for the user's typing, not for setText, so rewriting the field in
    // LocalityEdited does not call it again.
    connect(locality_, &QLineEdit::textEdited, this, &LocalityDialog::LocalityEdited);
}

void LocalityDialog::LocalityEdited(const QString& text) {
    // With no chooser, edits are left as typed and accept takes the text as the locality.
    if (!chooser_) return;
    const std::string typed = ToAnsi(text);
    const std::string current = LocalityName(scratch_);
    switch (LocalityValidatorStep(typed, current)) {
        case LocalityFieldStep::kNothing:
            return;
        case LocalityFieldStep::kChooseThenShow:
            // A failed choice is reported and the dialog stays open. The field is still rewritten
            // from the scratch record below, so the typed text is replaced by whatever locality
            // the record holds.
            try {
                chooser_(typed, scratch_, this);
            } catch (const FileError& error) {
                ShowFileError(error, this);
            } catch (const std::exception& failure) {
                QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(failure.what()));
            }
            break;
        case LocalityFieldStep::kShowLocality:
            break;
    }
    // Both the chooser case and kShowLocality reach this line; only kNothing leaves the typed text
    // in place.
    locality_->setText(FromAnsi(LocalityName(scratch_)));
}

void LocalityDialog::accept() {
    // Without a browser the field's text is the locality, as typed.
    if (!chooser_) SetFieldText(scratch_.locality, ToAnsi(locality_->text()));
    // The unit is saved before the radio loop overwrites it, because ConvertMargins needs the unit
    // the margins are stored in. When no unit button is checked, marginUnit keeps its old value
    // and the margins are not rescaled.
    const int oldUnit = buffer_.marginUnit;
    for (std::size_t i = 0; i < units_.size(); ++i)
        if (units_[i]->isChecked()) buffer_.marginUnit = static_cast<uint8_t>(i);
    for (std::size_t i = 0; i < orders_.size(); ++i)
        if (orders_[i]->isChecked()) buffer_.dateOrder = static_cast<uint8_t>(i);
    TakeLocality(buffer_, scratch_);
    ConvertMargins(buffer_, oldUnit);
    QDialog::accept();
}

}  // namespace velmora
