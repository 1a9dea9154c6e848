#pragma once

#include <QLineEdit>

#include "engine/text/RangeCheck.h"

namespace velmora {

// An edit field for a whole number of a range, `width` characters wide: only digits can be
// typed, and when its dialog is confirmed a text outside the range is refused with "Value is
// not in the range <min> to <max>." under the caption "Validator". Whether an empty text may
// be kept is the field's own choice (an orb left empty reads as 0; a number of months must be
// given).
class IntegerRangeField : public QLineEdit {
    Q_OBJECT

public:
    IntegerRangeField(int width, IntegerRange range, EmptyText empty, QWidget* parent = nullptr);

    void Show(long value);
    // True when the text may be kept; otherwise shows the refusal (owned by the field's
    // dialog), puts the focus here with the text selected and returns false.
    bool AcceptCheck();
    // The value of a text that passed the check; 0 for an empty one.
    int Read() const;

private:
    IntegerRange range_;
    EmptyText empty_;
};

}  // namespace velmora
