/*
 * Edits a time of day in a line edit. Show writes the formatted hour and minute of a block.
 * AcceptCheck parses the typed text and, when it is invalid, shows a modal critical message and
 * puts the focus back on the field; otherwise it copies hour and minute into the bound block.
 */
#include "engine/text/ui/TimeField.h"

#include <QMessageBox>

#include "engine/text/EntryFields.h"
#include "platform/AnsiText.h"

namespace velmora {

TimeField::TimeField(QWidget* parent) : QLineEdit(parent) { setMaxLength(kTimeFieldLimit); }

void TimeField::Show(const DateTimeBlock& time) { setText(FromAnsi(ShowTime(time))); }

bool TimeField::AcceptCheck(DateTimeBlock& bound) {
    const TypedTime time = ReadTime(ToAnsi(text()));
    if (!IsValidTime(time)) {
        QMessageBox box(QMessageBox::Critical, FromAnsi(kTimeIncorrectCaption),
                        FromAnsi(kTimeFormatHint), QMessageBox::Ok, window());
        box.setObjectName(QStringLiteral("TimeIncorrect"));
        box.exec();
        setFocus();
        return false;
    }
    bound.hour = static_cast<int16_t>(time.hour);
    bound.minute = static_cast<int16_t>(time.minute);
    return true;
}

}  // namespace velmora
