/*
 * Edits the footer, the header flag and the four margins on a copy of the options. Margins are
 * stored as 16-bit values times 100 in marginUnit and shown divided by 100, so a stored 250 shows
 * as 2.5. accept stores the footer and header first, then range-checks every margin before writing
 * any of them.
 */
#include "settings/ui/PageSetupDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "engine/text/FixedText.h"
#include "engine/text/ui/RangeRefusal.h"
#include "engine/text/ui/RealField.h"
#include "platform/AnsiText.h"
#include "settings/Margins.h"
#include "settings/PageFooter.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {

// The pointers come in display order (left, right, top, bottom), so index i matches margins_[i]
// and object name 201 + i. Both the constructor and accept rely on this order.
std::array<int16_t*, 4> Margins(Options& options) {
    return {&options.marginLeft, &options.marginRight, &options.marginTop, &options.marginBottom};
}

}  // namespace

PageSetupDialog::PageSetupDialog(const Options& options, QWidget* parent)
    : QDialog(parent), buffer_(options) {
    setObjectName(QStringLiteral("OPT_PAGESETUP"));
    setWindowTitle(QStringLiteral("Page setup"));

    footer_ = new QLineEdit(this);
    footer_->setObjectName(QStringLiteral("101"));
    footer_->setMaxLength(kFooterTypingLimit);
    footer_->setText(FromAnsi(FieldText(buffer_.footerText)));
    // The cursor is set to 0 so that a long footer shows its beginning.
    footer_->setCursorPosition(0);
    footer_->setMinimumWidth(360);
    header_ = MakeCheck(this, 102, QStringLiteral("Header"));
    header_->setChecked(buffer_.printHeader != 0);

    const QString names[] = {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Top"),
                             QStringLiteral("Bottom")};
    auto* grid = new QGridLayout;
    const std::array<int16_t*, 4> stored = Margins(buffer_);
    for (std::size_t i = 0; i < margins_.size(); ++i) {
        auto* field = new RealField(kMarginFieldWidth, kMarginDecimals, this);
        field->setObjectName(QString::number(201 + static_cast<int>(i)));
        field->Show(*stored[i] / 100.0);
        margins_[i] = field;
        // The margins form a 2 by 2 grid of label and field pairs. Left is at row 0 in columns 0
        // and 1, Right at row 0 in columns 2 and 3, Top at row 1 in columns 0 and 1, and Bottom at
        // row 1 in columns 2 and 3.
        grid->addWidget(new QLabel(names[i], this), static_cast<int>(i / 2),
                        static_cast<int>(i % 2) * 2);
        grid->addWidget(field, static_cast<int>(i / 2), static_cast<int>(i % 2) * 2 + 1);
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Footer"), footer_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(header_);
    layout->addLayout(grid);
    layout->addLayout(MakeOkCancel(this));
}

void PageSetupDialog::accept() {
    // The footer and header are written before the margins are checked. If a margin is refused,
    // the dialog stays open and the next OK writes them again.
    StoreText(buffer_.footerText, FooterOf(ToAnsi(footer_->text())));
    buffer_.printHeader = header_->isChecked() ? 1 : 0;
    // A margin wider than a few inches leaves a blank page.
    for (RealField* field : margins_) {
        // The allowed range depends on the stored unit. A refusal returns before any margin is
        // changed.
        if (!AcceptInRange(field, field->Read(), MarginRange(buffer_.marginUnit))) return;
    }
    const std::array<int16_t*, 4> stored = Margins(buffer_);
    for (std::size_t i = 0; i < margins_.size(); ++i)
        *stored[i] = ReadMargin(ToAnsi(margins_[i]->text()));
    QDialog::accept();
}

}  // namespace velmora
