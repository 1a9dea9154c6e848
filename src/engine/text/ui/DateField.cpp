#include "engine/text/ui/DateField.h"

#include <QMessageBox>

#include "engine/text/EntryFields.h"
#include "platform/AnsiText.h"

namespace velmora {

DateField::DateField(int dateOrder, QWidget* parent) : QLineEdit(parent), dateOrder_(dateOrder) {
    setMaxLength(kDateFieldLimit);
    // Room for the widest date in the field's own font, whatever the scale factor; the frame
    // and the text margins come on top of the text.
    constexpr int kFrameAllowance = 16;
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                    kFrameAllowance);
}

void DateField::Show(const DateTimeBlock& date) { setText(FromAnsi(ShowDate(date, dateOrder_))); }

bool DateField::AcceptCheck(DateTimeBlock& bound) {
    const TypedDate date = ReadDate(ToAnsi(text()), dateOrder_);
    if (!IsValidDate(date.year, date.month, date.day)) {
        QMessageBox box(QMessageBox::Critical, FromAnsi(kDateIncorrectCaption),
                        FromAnsi(DateFormatHint(dateOrder_)), QMessageBox::Ok, window());
        box.setObjectName(QStringLiteral("DateIncorrect"));
        box.exec();
        setFocus();
        return false;
    }
    bound.year = static_cast<int16_t>(date.year);
    bound.month = static_cast<int16_t>(date.month);
    bound.day = static_cast<int16_t>(date.day);
    return true;
}

}  // namespace velmora
