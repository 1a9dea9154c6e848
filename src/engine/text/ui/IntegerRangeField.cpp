/*
 * Typing is filtered per character, confirmation goes through AcceptInRange, and Read turns the
 * text into its value.
 */
#include "engine/text/ui/IntegerRangeField.h"

#include "engine/text/ui/RangeRefusal.h"
#include "engine/text/ui/RealField.h"
#include "platform/AnsiText.h"

namespace velmora {

IntegerRangeField::IntegerRangeField(int width, IntegerRange range, EmptyText empty,
                                     QWidget* parent)
    : QLineEdit(parent), range_(range), empty_(empty) {
    setMaxLength(width);
    // Owned by the field as its Qt child; the range itself waits for AcceptCheck.
    setValidator(new CharacterFilter(IsRangeFieldChar, this));
}

void IntegerRangeField::Show(long value) { setText(QString::number(value)); }

bool IntegerRangeField::AcceptCheck() { return AcceptInRange(this, range_, empty_); }

// Text outside the range reads as 0 too: "150" in a 0..99 field gives 0.
int IntegerRangeField::Read() const {
    // The ranges of these fields lie well inside an int.
    return static_cast<int>(RangeCheckedValue(ToAnsi(text()), range_).value_or(0));
}

}  // namespace velmora
