#pragma once

#include <QDialog>
#include <array>

#include "settings/Options.h"

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace velmora {

// Chart "Preferences" (resource OPT_CHART): aspect kinds in use, house system, zodiac and the
// aspect kinds used for transits.
class ChartPreferencesDialog : public QDialog {
    Q_OBJECT

public:
    explicit ChartPreferencesDialog(const Options& options, QWidget* parent = nullptr);
    const Options& options() const { return buffer_; }

public slots:
    void accept() override;

private:
    Options buffer_;
    QRadioButton* major_{nullptr};
    QRadioButton* tropical_{nullptr};
    std::array<QRadioButton*, 4> houses_{};       // 201 + house system
    std::array<QCheckBox*, 6> transitAspects_{};  // 400 + kind, kinds 1..5
};

}  // namespace velmora
