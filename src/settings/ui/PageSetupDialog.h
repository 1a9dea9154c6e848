#pragma once

#include <QDialog>
#include <array>

#include "settings/Options.h"

class QCheckBox;
class QLineEdit;

namespace velmora {

class RealField;

// "Page setup" (resource OPT_PAGESETUP): the page footer, the header line and the four margins
// in the unit chosen in the locality settings (the dialog does not show the unit).
class PageSetupDialog : public QDialog {
    Q_OBJECT

public:
    explicit PageSetupDialog(const Options& options, QWidget* parent = nullptr);
    const Options& options() const { return buffer_; }

public slots:
    void accept() override;

private:
    Options buffer_;
    QLineEdit* footer_{nullptr};
    QCheckBox* header_{nullptr};
    std::array<RealField*, 4> margins_{};  // left, right, top, bottom (201..204)
};

}  // namespace velmora
