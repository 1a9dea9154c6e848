/*
 * Edits the compare-to-file settings: which sex to compare with and five integer limits. One table
 * ties each limit's label, range and CompareFileInput member together, so the constructor and
 * accept walk the same rows, and position i gives object name 201+i and grid row i+1. accept
 * checks every field before writing any, so a refusal leaves the input unchanged.
 */
#include "charts/ui/CompareFileDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {

// The member pointer lets one loop both show and store each integer of CompareFileInput.
struct FieldRow {
    const char* label;
    IntegerFieldLimits limits;
    int CompareFileInput::*value;
};

// The order fixes the object names 201 to 205 and the grid rows, and must match the order the
// header lists for fields_.
constexpr std::array<FieldRow, 5> kFields = {
    FieldRow{"Age minimum", kAgeField, &CompareFileInput::ageMinimum},
    FieldRow{"Age maximum", kAgeField, &CompareFileInput::ageMaximum},
    FieldRow{"Points positive", kPointsPositiveField, &CompareFileInput::pointsPositive},
    FieldRow{"Points negative", kPointsNegativeField, &CompareFileInput::pointsNegative},
    FieldRow{"Positive-negative", kPositiveNegativeField, &CompareFileInput::positiveNegative},
};

}  // namespace

CompareFileDialog::CompareFileDialog(const CompareFileInput& input, QWidget* parent)
    : QDialog(parent), input_(input) {
    setObjectName(QStringLiteral("COMPAREFILE"));
    setWindowTitle(QStringLiteral("Compare to file"));

    auto makeRadio = [this](const QString& text, int id) {
        auto* radio = new QRadioButton(text, this);
        radio->setObjectName(QString::number(id));
        return radio;
    };
    woman_ = makeRadio(QStringLiteral("Woman"), 101);
    man_ = makeRadio(QStringLiteral("Man"), 102);
    both_ = makeRadio(QStringLiteral("Both"), 103);
    switch (input_.sex) {
        case SexSelection::Woman:
            woman_->setChecked(true);
            break;
        case SexSelection::Man:
            man_->setChecked(true);
            break;
        case SexSelection::Both:
            both_->setChecked(true);
            break;
    }

    auto* grid = new QGridLayout(this);
    auto* sexRow = new QHBoxLayout;
    sexRow->addWidget(woman_);
    sexRow->addWidget(man_);
    sexRow->addWidget(both_);
    grid->addLayout(sexRow, 0, 0, 1, 2);
    // For example, i = 2 is "Points positive": object name 203, row 3, below the sex radios on row
    // 0.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        auto* field = MakeIntegerField(kFields[i].limits, this);
        field->setObjectName(QString::number(201 + static_cast<int>(i)));
        field->Show(input_.*kFields[i].value);
        fields_[i] = field;
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(FromAnsi(kFields[i].label), this), row, 0);
        grid->addWidget(field, row, 1);
    }
    // The buttons take row 6, one below the last field's row 5.
    grid->addLayout(MakeOkCancel(this), static_cast<int>(kFields.size()) + 1, 0, 1, 2);
}

void CompareFileDialog::accept() {
    // Stops at the first field that refuses, before anything is written into input_.
    for (IntegerRangeField* field : fields_) {
        if (!field->AcceptCheck()) return;
    }
    // Both is taken whenever neither Woman nor Man is checked.
    input_.sex = woman_->isChecked() ? SexSelection::Woman
                 : man_->isChecked() ? SexSelection::Man
                                     : SexSelection::Both;
    for (std::size_t i = 0; i < kFields.size(); ++i) input_.*kFields[i].value = fields_[i]->Read();
    QDialog::accept();
}

}  // namespace velmora
