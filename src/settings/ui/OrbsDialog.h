#pragma once

#include <QDialog>
#include <vector>

#include "settings/Options.h"

namespace velmora {

class IntegerRangeField;

// "Orbs" (resource OPT_ORBS): a grid of 130 orb fields, one per aspect kind (column) and
// point 1..13 (row), each taking a whole number of degrees from 0 to 20.
class OrbsDialog : public QDialog {
    Q_OBJECT

public:
    explicit OrbsDialog(const Options& options, QWidget* parent = nullptr);
    const Options& options() const { return buffer_; }

public slots:
    void accept() override;

private:
    struct Field {
        int kind{0};
        int point{0};
        IntegerRangeField* edit{nullptr};
    };

    Options buffer_;
    std::vector<Field> fields_;
};

}  // namespace velmora
