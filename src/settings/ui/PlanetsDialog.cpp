/*
 * One dialog edits either of two point arrays. The variant chooses, through Edited(), which array
 * of buffer_ is shown and written. There are 24 check boxes, named 101 to 124, in two columns of
 * 12. accept writes 1 or 0 for points 1 to 24; slot 0 of the 25-slot array is never touched.
 */
#include "settings/ui/PlanetsDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "engine/ChartEngine.h"
#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {
constexpr int kPoints = 24;
constexpr int kRowsPerColumn = 12;
}  // namespace

PlanetsDialog::PlanetsDialog(const Options& options, Variant variant, QWidget* parent)
    : QDialog(parent), buffer_(options), variant_(variant) {
    setObjectName(QStringLiteral("OPT_PLANETS"));
    setWindowTitle(variant_ == Variant::Aspected ? QStringLiteral("Aspects used")
                                                 : QStringLiteral("Planets displayed"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const std::array<int16_t, 25>& edited = Edited();
    for (int point = 1; point <= kPoints; ++point) {
        QCheckBox* box = MakeCheck(this, 100 + point, FromAnsi(PointLongName(point)));
        box->setChecked(edited[static_cast<std::size_t>(point)] != 0);
        // Points 1 to 12 fill column 0 and points 13 to 24 fill column 1; for example, point 13
        // lands at row 0, column 1.
        grid->addWidget(box, (point - 1) % kRowsPerColumn, (point - 1) / kRowsPerColumn);
        boxes_[static_cast<std::size_t>(point)] = box;
    }
    layout->addLayout(grid);
    layout->addLayout(MakeOkCancel(this));
}

// Returns a reference into buffer_, so writes through it land in the copy that options() hands
// back.
std::array<int16_t, 25>& PlanetsDialog::Edited() {
    return variant_ == Variant::Aspected ? buffer_.pointAspected : buffer_.pointShown;
}

void PlanetsDialog::accept() {
    std::array<int16_t, 25>& edited = Edited();
    for (int point = 1; point <= kPoints; ++point)
        edited[static_cast<std::size_t>(point)] =
            boxes_[static_cast<std::size_t>(point)]->isChecked() ? 1 : 0;
    QDialog::accept();
}

}  // namespace velmora
