/*
 * Lays out the orb grid with fixed pixel positions taken from OrbFieldOf and OrbFields. Each
 * aspect kind gets a column title, each point a row label, and each orb field an IntegerRangeField
 * seeded from buffer_.Orb(point, kind). OK and Cancel sit right-aligned under the last field, and
 * the dialog is fixed to a size that fits them. accept checks every field, then writes each one
 * into buffer_.orbs[point - 1][kind - 1].
 */
#include "settings/ui/OrbsDialog.h"

#include <QLabel>
#include <QPushButton>

#include "engine/ChartEngine.h"
#include "engine/text/ui/IntegerRangeField.h"
#include "platform/AnsiText.h"
#include "settings/OrbGrid.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {

// The grid is placed in pixels of the client area, as the fields' positions are fixed.
constexpr int kRowLabelX = 4;
constexpr int kRowLabelWidth = 78;
constexpr int kColumnTitleTop = 2;
constexpr int kColumnTitleHeight = 36;
// Titles reach this many pixels past each side of their column. The dialog's fixed width adds this
// amount on the right so the last title is not clipped.
constexpr int kTitleOverhang = 14;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 26;

}  // namespace

OrbsDialog::OrbsDialog(const Options& options, QWidget* parent)
    : QDialog(parent), buffer_(options) {
    setObjectName(QStringLiteral("OPT_ORBS"));
    setWindowTitle(QStringLiteral("Orbs"));

    for (int kind = 1; kind <= kAspectKindCount; ++kind) {
        const OrbField first = OrbFieldOf(kind, 1);
        auto* title = new QLabel(FromAnsi(OrbColumnTitle(kind)), this);
        // Labels get negative names so they stay apart from one another: kind 3's title is -3, and
        // point 2's row label is -12.
        title->setObjectName(QString::number(-kind));
        title->setWordWrap(true);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Titles are wider than their column so that the long one-word names fit.
        title->setGeometry(first.x - kTitleOverhang, kColumnTitleTop,
                           first.width + 2 * kTitleOverhang, kColumnTitleHeight);
    }
    for (int point = 1; point <= kOrbRows; ++point) {
        // Each row label takes the y and height of its point's field in column 1, so it lines up
        // with that row.
        const OrbField first = OrbFieldOf(1, point);
        auto* label = new QLabel(FromAnsi(PointLongName(point)), this);
        label->setObjectName(QString::number(-10 - point));
        label->setGeometry(kRowLabelX, first.y, kRowLabelWidth, first.height);
    }
    for (const OrbField& field : OrbFields()) {
        auto* edit = new IntegerRangeField(kOrbFieldLimit, kOrbRange, EmptyText::kKept, this);
        edit->setObjectName(QString::number(field.id));
        edit->setGeometry(field.x, field.y, field.width, field.height);
        edit->setText(QString::number(buffer_.Orb(field.point, field.kind)));
        // Keeping kind and point with each edit lets accept write back without parsing the object
        // names.
        fields_.push_back(Field{field.kind, field.point, edit});
    }

    const OrbField last = OrbFieldOf(kAspectKindCount, kOrbRows);
    // For example, if the last field has x 500 and width 40, then right is 540. OK is then placed
    // at 540 - 144 - 8 = 388 and Cancel at 468, and the dialog is 558 pixels wide.
    const int buttonsTop = last.y + last.height + 12;
    const int right = last.x + last.width;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    ok->setGeometry(right - 2 * kButtonWidth - 8, buttonsTop, kButtonWidth, kButtonHeight);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setGeometry(right - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    connect(ok, &QPushButton::clicked, this, &OrbsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &OrbsDialog::reject);
    setFixedSize(right + kTitleOverhang + 4, buttonsTop + kButtonHeight + 10);
}

void OrbsDialog::accept() {
    // Every field is checked before anything is stored, so a refused field changes nothing.
    for (const Field& field : fields_)
        if (!field.edit->AcceptCheck()) return;
    for (const Field& field : fields_) {
        // Kind and point are numbered from 1, hence the minus one on both array indexes. The orb
        // is stored as a byte.
        const int orb = ReadOrb(ToAnsi(field.edit->text()));
        buffer_.orbs[static_cast<std::size_t>(field.point - 1)]
                    [static_cast<std::size_t>(field.kind - 1)] = static_cast<uint8_t>(orb);
    }
    QDialog::accept();
}

}  // namespace velmora
