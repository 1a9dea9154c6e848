/*
 * Shows a copy of the options as radio groups and check boxes, and writes the choices back into
 * that copy only when OK is pressed. The constructor checks buttons from both the record and its
 * side settings; a further house system of the side file is checked in place of the record's.
 * Toggling the precise ephemeris runs UpdatePreciseControls, which enables or disables the node
 * box and the further house systems. The caller reads the result through options(); Cancel never
 * touches the copy.
 */
#include "settings/ui/ChartPreferencesDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/Ephemeris.h"
#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

// buffer_ holds its own Options, so nothing reaches the caller's record until it reads options()
// after OK.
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
    // Button i gets id 201 + i; indices up to kEqual use the four fixed names and later ones take
    // their title from HouseSystemTitle.
    for (std::size_t i = 0; i < houses_.size(); ++i) {
        const QString name =
            i <= kEqual ? houseNames[i] : FromAnsi(HouseSystemTitle(static_cast<int>(i)));
        houses_[i] = MakeRadio(housesBox, housesGroup, 201 + static_cast<int>(i), name);
        housesLayout->addWidget(houses_[i]);
    }

    auto* ephemerisBox = new QGroupBox(QStringLiteral("Ephemeris"), this);
    auto* ephemerisGroup = new QButtonGroup(this);
    QRadioButton* classic = MakeRadio(ephemerisBox, ephemerisGroup, 501, QStringLiteral("Classic"));
    precise_ = MakeRadio(ephemerisBox, ephemerisGroup, 502, QStringLiteral("Precise"));
    auto* ephemerisLayout = new QVBoxLayout(ephemerisBox);
    ephemerisLayout->addWidget(classic);
    ephemerisLayout->addWidget(precise_);

    auto* nodeBox = new QGroupBox(QStringLiteral("Node"), this);
    auto* nodeGroup = new QButtonGroup(this);
    QRadioButton* meanNode = MakeRadio(nodeBox, nodeGroup, 511, QStringLiteral("Mean"));
    trueNode_ = MakeRadio(nodeBox, nodeGroup, 512, QStringLiteral("True"));
    auto* nodeLayout = new QVBoxLayout(nodeBox);
    nodeLayout->addWidget(meanNode);
    nodeLayout->addWidget(trueNode_);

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
    // Kinds 1..5 get ids 401..405; index 0 of transitAspects_ is left empty.
    for (int kind = 1; kind <= 5; ++kind) {
        QCheckBox* box = MakeCheck(transitsBox, 400 + kind, transitNames[kind - 1]);
        box->setChecked(buffer_.transitAspects[static_cast<std::size_t>(kind)] != 0);
        transitsLayout->addWidget(box);
        transitAspects_[static_cast<std::size_t>(kind)] = box;
    }

    (buffer_.aspectKinds == 5 ? major_ : all)->setChecked(true);
    // A house system the record does not know checks no button and stays as it is. A further
    // system of the side file is checked in its place.
    const EphemerisChoice& side = buffer_.side.ephemeris;
    // The side file wins: side Koch with record Placidus checks the Koch button. Any side value
    // outside kKoch..kHouseSystemCount-1 falls back to the record's own system.
    if (side.houseSystem >= kKoch && side.houseSystem < kHouseSystemCount) {
        houses_[static_cast<std::size_t>(side.houseSystem)]->setChecked(true);
    } else if (buffer_.houseSystem <= kEqual) {
        houses_[buffer_.houseSystem]->setChecked(true);
    }
    (buffer_.zodiac == 0 ? tropical_ : sidereal)->setChecked(true);
    (side.kind == EphemerisKind::kPrecise ? precise_ : classic)->setChecked(true);
    (side.node == NodeKind::kTrue ? trueNode_ : meanNode)->setChecked(true);
    // Run once before connecting, because the initial setChecked calls happen before any slot
    // listens.
    UpdatePreciseControls();
    // toggled fires on both check and uncheck, so choosing Classic also reaches the slot.
    connect(precise_, &QRadioButton::toggled, this, &ChartPreferencesDialog::UpdatePreciseControls);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(aspectsBox);
    left->addWidget(zodiacBox);
    left->addWidget(ephemerisBox);
    left->addWidget(nodeBox);
    columns->addLayout(left);
    columns->addWidget(housesBox);
    columns->addWidget(transitsBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(MakeOkCancel(this));
}

void ChartPreferencesDialog::UpdatePreciseControls() {
    const bool precise = precise_->isChecked();
    // trueNode_'s parent is the node box, so both node buttons are disabled together; disabling
    // does not uncheck, so accept still stores the node shown.
    trueNode_->parentWidget()->setEnabled(precise);
    for (std::size_t i = kKoch; i < houses_.size(); ++i) {
        houses_[i]->setEnabled(precise);
        // Classic computes one of the record's systems; the options' own is checked again.
        if (!precise && houses_[i]->isChecked() && buffer_.houseSystem <= kEqual) {
            houses_[buffer_.houseSystem]->setChecked(true);
        }
    }
}

void ChartPreferencesDialog::accept() {
    // Matches the constructor's test: a record holding any kind count but 5 shows All and is saved
    // as 10.
    buffer_.aspectKinds = major_->isChecked() ? 5 : 10;
    EphemerisChoice& side = buffer_.side.ephemeris;
    side.kind = precise_->isChecked() ? EphemerisKind::kPrecise : EphemerisKind::kClassic;
    side.node = trueNode_->isChecked() ? NodeKind::kTrue : NodeKind::kMean;
    // The group is exclusive, so at most one button is checked; with none checked both house
    // fields keep their values.
    for (std::size_t i = 0; i < houses_.size(); ++i) {
        if (!houses_[i]->isChecked()) continue;
        // A further system goes to the side file; the options keep one of their own four.
        if (i <= kEqual) {
            // Resetting the side value stops a former further system from overriding the record's
            // choice on the next load.
            buffer_.houseSystem = static_cast<uint8_t>(i);
            side.houseSystem = kRecordHouseSystem;
        } else {
            // The record's houseSystem keeps its previous value, so returning to Classic rechecks
            // it.
            side.houseSystem = static_cast<int>(i);
        }
    }
    // Any nonzero record zodiac shows as sidereal and is saved back as 1.
    buffer_.zodiac = tropical_->isChecked() ? 0 : 1;
    for (int kind = 1; kind <= 5; ++kind)
        buffer_.transitAspects[static_cast<std::size_t>(kind)] =
            transitAspects_[static_cast<std::size_t>(kind)]->isChecked() ? 1 : 0;
    // Closes with Accepted only after buffer_ has been filled.
    QDialog::accept();
}

}  // namespace velmora
