#include "settings/ui/ChartPreferencesDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/ui/DialogControls.h"

namespace velmora {

ChartPreferencesDialog::ChartPreferencesDialog(const Options& options, QWidget* parent)
    : QDialog(parent), buffer_(options) {
    setObjectName(QStringLiteral("OPT_CHART"));
    setWindowTitle(QStringLiteral("Preferences"));

    auto* aspectsBox = new QGroupBox(QStringLiteral("Aspects"), this);
    auto* aspectsGroup = new QButtonGroup(this);
    major_ = MakeRadio(aspectsBox, aspectsGroup, 101, QStringLiteral("Major"));
    QRadioButton* all = MakeRadio(aspectsBox, aspectsGroup, 102, QStringLiteral("All"));
    auto* aspectsLayout = new QVBoxLayout(aspectsBox);
    aspectsLayout->addWidget(major_);
    aspectsLayout->addWidget(all);

    auto* housesBox = new QGroupBox(QStringLiteral("Houses"), this);
    auto* housesGroup = new QButtonGroup(this);
    auto* housesLayout = new QVBoxLayout(housesBox);
    const QString houseNames[] = {QStringLiteral("Placidus"), QStringLiteral("Campanus"),
                                  QStringLiteral("Montroyal"), QStringLiteral("Equal")};
    for (std::size_t i = 0; i < houses_.size(); ++i) {
        houses_[i] = MakeRadio(housesBox, housesGroup, 201 + static_cast<int>(i), houseNames[i]);
        housesLayout->addWidget(houses_[i]);
    }

    auto* zodiacBox = new QGroupBox(QStringLiteral("Zodiac"), this);
    auto* zodiacGroup = new QButtonGroup(this);
    tropical_ = MakeRadio(zodiacBox, zodiacGroup, 301, QStringLiteral("Tropical"));
    QRadioButton* sidereal = MakeRadio(zodiacBox, zodiacGroup, 302, QStringLiteral("Sideral"));
    auto* zodiacLayout = new QVBoxLayout(zodiacBox);
    zodiacLayout->addWidget(tropical_);
    zodiacLayout->addWidget(sidereal);

    auto* transitsBox = new QGroupBox(QStringLiteral("Transits"), this);
    auto* transitsLayout = new QVBoxLayout(transitsBox);
    const QString transitNames[] = {QStringLiteral("Conjunction"), QStringLiteral("Sextile"),
                                    QStringLiteral("Square"), QStringLiteral("Trigone"),
                                    QStringLiteral("Opposition")};
    for (int kind = 1; kind <= 5; ++kind) {
        QCheckBox* box = MakeCheck(transitsBox, 400 + kind, transitNames[kind - 1]);
        box->setChecked(buffer_.transitAspects[static_cast<std::size_t>(kind)] != 0);
        transitsLayout->addWidget(box);
        transitAspects_[static_cast<std::size_t>(kind)] = box;
    }

    (buffer_.aspectKinds == 5 ? major_ : all)->setChecked(true);
    // A house system the record does not know checks no button and stays as it is.
    if (buffer_.houseSystem < houses_.size()) houses_[buffer_.houseSystem]->setChecked(true);
    (buffer_.zodiac == 0 ? tropical_ : sidereal)->setChecked(true);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(aspectsBox);
    left->addWidget(zodiacBox);
    columns->addLayout(left);
    columns->addWidget(housesBox);
    columns->addWidget(transitsBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(MakeOkCancel(this));
}

void ChartPreferencesDialog::accept() {
    buffer_.aspectKinds = major_->isChecked() ? 5 : 10;
    for (std::size_t i = 0; i < houses_.size(); ++i)
        if (houses_[i]->isChecked()) buffer_.houseSystem = static_cast<uint8_t>(i);
    buffer_.zodiac = tropical_->isChecked() ? 0 : 1;
    for (int kind = 1; kind <= 5; ++kind)
        buffer_.transitAspects[static_cast<std::size_t>(kind)] =
            transitAspects_[static_cast<std::size_t>(kind)]->isChecked() ? 1 : 0;
    QDialog::accept();
}

}  // namespace velmora
