#pragma once

#include <QDialog>
#include <array>

#include "settings/Options.h"

class QCheckBox;

namespace velmora {

// "Planets displayed" and "Aspects used" (resource OPT_PLANETS): one check box per point 1..24
// over one of the two point arrays of the settings.
class PlanetsDialog : public QDialog {
    Q_OBJECT

public:
    enum class Variant { Displayed, Aspected };

    PlanetsDialog(const Options& options, Variant variant, QWidget* parent = nullptr);
    const Options& options() const { return buffer_; }

public slots:
    void accept() override;

private:
    std::array<int16_t, 25>& Edited();

    Options buffer_;
    Variant variant_{Variant::Displayed};
    std::array<QCheckBox*, 25> boxes_{};  // by PointId 1..24
};

}  // namespace velmora
