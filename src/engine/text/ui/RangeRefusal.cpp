#include "engine/text/ui/RangeRefusal.h"

#include <QLineEdit>
#include <QMessageBox>

#include "platform/AnsiText.h"

namespace velmora {

namespace {

// Shows the refusal (owned by the field's dialog) and gives the field the focus, its text
// selected, so that the user can type the value again.
bool Refuse(QLineEdit* field, const std::string& message) {
    QMessageBox box(QMessageBox::Warning, FromAnsi(kRangeErrorCaption), FromAnsi(message),
                    QMessageBox::Ok, field->window());
    box.setObjectName(QStringLiteral("Validator"));
    box.exec();
    field->setFocus();
    field->selectAll();
    return false;
}

}  // namespace

bool AcceptInRange(QLineEdit* field, double value, RealRange range) {
    if (IsInRealRange(value, range)) return true;
    return Refuse(field, RealRangeErrorText(range));
}

bool AcceptInRange(QLineEdit* field, IntegerRange range, EmptyText empty) {
    if (PassesRangeCheck(ToAnsi(field->text()), range, empty)) return true;
    return Refuse(field, RangeErrorText(range));
}

}  // namespace velmora
