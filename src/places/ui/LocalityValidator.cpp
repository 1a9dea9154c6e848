/*
 * Ties a locality line edit to the record its dialog fills. Edits made by the user refill a
 * string-list model behind a popup completer from the names callback. Texts set with setText do
 * not refill it. Enter, Tab or Backtab leaving the field, a name picked from the offer, or a
 * direct call all end in ResolvePending. ResolvePending calls the chooser only when Pending
 * reports that LocalityValidatorStep gives kChooseThenShow for the typed text. Afterwards it
 * always rewrites the field from the record, so the field never keeps text that was not looked up.
 */
#include "places/ui/LocalityValidator.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringListModel>
#include <exception>

#include "engine/text/FileError.h"
#include "engine/text/ui/FileErrorBox.h"
#include "places/Locality.h"
#include "platform/AnsiText.h"

namespace velmora {

namespace {

constexpr int kOfferedNames = 12;  // names in the completion list
constexpr int kOfferFrom = 2;      // characters typed before names are offered

}  // namespace

// Parenting the validator to the field deletes it together with the field. The model and the
// completer are in turn owned by the validator.
LocalityValidator::LocalityValidator(QLineEdit* field, ChartRecord& record, LocalityChooser chooser,
                                     LocalityNames names)
    : QObject(field),
      field_(field),
      record_(record),
      chooser_(std::move(chooser)),
      names_(std::move(names)) {
    connect(field_, &QLineEdit::textEdited, this, &LocalityValidator::Edited);
    // Enter while the offer is open reaches the field past its event filter.
    connect(field_, &QLineEdit::returnPressed, this, &LocalityValidator::ResolvePending);
    field_->installEventFilter(this);
    // Without a names callback no completer is built, so completer_ and offered_ stay null and
    // Edited returns at once.
    if (names_) {
        offered_ = new QStringListModel(this);
        completer_ = new QCompleter(offered_, this);
        completer_->setCaseSensitivity(Qt::CaseInsensitive);
        completer_->setCompletionMode(QCompleter::PopupCompletion);
        completer_->setMaxVisibleItems(kOfferedNames);
        completer_->popup()->setObjectName(QStringLiteral("LocalityNames"));
        field_->setCompleter(completer_);
        // A name picked from the offer is looked up at once.
        connect(completer_, qOverload<const QString&>(&QCompleter::activated), this,
                [this](const QString& name) {
                    field_->setText(name);
                    ResolvePending();
                });
    }
}

void LocalityValidator::Edited(const QString& text) {
    // With fewer than kOfferFrom characters, such as a single letter, the previous offer stays in
    // the model untouched.
    if (!names_ || text.size() < kOfferFrom) return;
    QStringList offer;
    try {
        for (const std::string& name : names_(ToAnsi(text))) offer << FromAnsi(name);
    } catch (const std::exception&) {
        // Without the table there is nothing to offer; the lookup reports the failure.
    }
    // A failed names call leaves the offer empty, which clears the model, and no popup is opened
    // for an empty list.
    offered_->setStringList(offer);
    if (!offer.isEmpty()) completer_->complete();
}

bool LocalityValidator::Pending() const {
    const std::string typed = ToAnsi(field_->text());
    return LocalityValidatorStep(typed, LocalityName(record_)) ==
           LocalityFieldStep::kChooseThenShow;
}

bool LocalityValidator::ResolvePending() {
    // A call made while the chooser is still running returns true at once instead of starting a
    // second lookup. With nothing pending, the field already shows the record's locality.
    if (resolving_ || !Pending()) return true;
    resolving_ = true;
    if (completer_ != nullptr) completer_->popup()->hide();
    bool chosen = false;
    QWidget* owner = field_->window();
    if (chooser_) {
        try {
            chosen = chooser_(ToAnsi(field_->text()), record_, owner);
            if (chosen) emit localityChosen();
        } catch (const FileError& error) {
            ShowFileError(error, owner);
        } catch (const std::exception& failure) {
            QMessageBox::critical(owner, owner->windowTitle(),
                                  QString::fromLocal8Bit(failure.what()));
        }
    }
    // This runs after a choice, after Cancel and after any caught failure alike, so the field
    // shows the chosen locality or the previous one.
    field_->setText(FromAnsi(LocalityName(record_)));
    resolving_ = false;
    return chosen;
}

bool LocalityValidator::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on a text still to look up looks it up instead of confirming the dialog.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Pending()) {
            ResolvePending();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only keyboard focus changes resolve the text, so a mouse click that takes the focus, for
        // instance on Cancel, starts no lookup.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) ResolvePending();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velmora
