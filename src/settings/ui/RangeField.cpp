#include "settings/ui/RangeField.h"

#include <QMessageBox>

#include "engine/text/ui/RealField.h"
#include "platform/AnsiText.h"
#include "settings/OptionsDialogRules.h"

namespace velmora {

RangeField::RangeField(int limit, long minimum, long maximum, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum) {
    setMaxLength(limit);
    const bool negative = minimum < 0;
    setValidator(new CharacterFilter(
        [negative](char c) { return (c >= '0' && c <= '9') || (negative && c == '-'); }, this));
}

bool RangeField::AcceptCheck() {
    if (IsInRange(ToAnsi(text()), minimum_, maximum_)) return true;
    QMessageBox box(QMessageBox::Warning, FromAnsi(kRangeCaption),
                    FromAnsi(RangeMessage(minimum_, maximum_)), QMessageBox::Ok, window());
    box.setObjectName(QStringLiteral("Validator"));
    box.exec();
    setFocus();
    selectAll();
    return false;
}

}  // namespace velmora
