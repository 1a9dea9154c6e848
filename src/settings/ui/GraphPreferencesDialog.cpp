/*
 * Edits the graph options of a copied record: a zoom text field and three exclusive pairs of radio
 * buttons. accept reads the zoom first and, if AcceptInRange refuses it, returns with the dialog
 * still open and the copy unchanged; otherwise it stores the zoom and the three flags as 0 or 1.
 */
#include "settings/ui/GraphPreferencesDialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/text/ui/RangeRefusal.h"
#include "platform/AnsiText.h"
#include "settings/ZoomField.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {

// The trailing stretch keeps the two buttons packed on the left of the form row.
QHBoxLayout* Pair(QWidget* first, QWidget* second) {
    auto* row = new QHBoxLayout;
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch();
    return row;
}

}  // namespace

GraphPreferencesDialog::GraphPreferencesDialog(const Options& options, QWidget* parent)
    : QDialog(parent), buffer_(options) {
    setObjectName(QStringLiteral("OPT_GRAPH"));
    setWindowTitle(QStringLiteral("Preferences"));

    zoom_ = new QLineEdit(this);
    zoom_->setObjectName(QStringLiteral("101"));
    zoom_->setText(FromAnsi(ShowZoom(buffer_.graphZoom)));

    auto* glyphs = new QButtonGroup(this);
    symbols_ = MakeRadio(this, glyphs, 102, QStringLiteral("Symbols"));
    QRadioButton* letters = MakeRadio(this, glyphs, 103, QStringLiteral("Letters"));
    auto* start = new QButtonGroup(this);
    aries_ = MakeRadio(this, start, 104, QStringLiteral("Aries"));
    QRadioButton* rising = MakeRadio(this, start, 105, QStringLiteral("Rising sign"));
    auto* degrees = new QButtonGroup(this);
    QRadioButton* showDegrees = MakeRadio(this, degrees, 106, QStringLiteral("Yes"));
    hideDegrees_ = MakeRadio(this, degrees, 107, QStringLiteral("No"));

    (buffer_.useSymbols != 0 ? symbols_ : letters)->setChecked(true);
    (buffer_.startAtAries != 0 ? aries_ : rising)->setChecked(true);
    (buffer_.hideDegrees != 0 ? hideDegrees_ : showDegrees)->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Zoom"), zoom_);
    form->addRow(QStringLiteral("Planets"), Pair(symbols_, letters));
    form->addRow(QStringLiteral("Start at"), Pair(aries_, rising));
    form->addRow(QStringLiteral("Degrees"), Pair(showDegrees, hideDegrees_));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancel(this));
}

void GraphPreferencesDialog::accept() {
    // A zoom past 10 draws the wheel far outside its window.
    const double zoom = ReadZoom(ToAnsi(zoom_->text()));
    // Empty or zero text has already become 1.0 here, so only the range test can keep the dialog
    // open.
    if (!AcceptInRange(zoom_, zoom, kZoomRange)) return;
    buffer_.graphZoom = zoom;
    // Written only after the zoom passed, so a refused OK changes none of the fields.
    buffer_.useSymbols = symbols_->isChecked() ? 1 : 0;
    buffer_.startAtAries = aries_->isChecked() ? 1 : 0;
    buffer_.hideDegrees = hideDegrees_->isChecked() ? 1 : 0;
    QDialog::accept();
}

}  // namespace velmora
