#pragma once

#include <QDialog>
#include <array>

#include "settings/Options.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace velmora {

// Chart "Preferences" (resource OPT_CHART): aspect kinds in use, house system, zodiac and the
// aspect kinds used for transits; and the settings of the side file: the ephemeris, the lunar
// node and the further house systems, which only the precise ephemeris offers.
class ChartPreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit ChartPreferencesDialog(const Options& options, QWidget* parent = nullptr);
    const Options& options() const { return buffer_; }

public slots:
    void accept() override;

private:
    // The node and the further house systems are offered with the precise ephemeris only.
    void UpdatePreciseControls();

    Options buffer_;
    QRadioButton* major_{nullptr};
    QRadioButton* tropical_{nullptr};
    std::array<QRadioButton*, 9> houses_{};       // 201 + house system, 0..8
    QRadioButton* precise_{nullptr};              // 502; 501 is Classic
    QRadioButton* trueNode_{nullptr};             // 512; 511 is Mean
    std::array<QCheckBox*, 6> transitAspects_{};  // 400 + kind, kinds 1..5
};

}  // namespace velmora
