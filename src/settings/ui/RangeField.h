#pragma once

#include <QLineEdit>

#include "engine/text/RangeCheck.h"

namespace velmora {

// An edit field for a whole number within a range that may also be left empty: only digits
// can be typed, and when the dialog is confirmed a value outside the range is refused with the
// message "Value is not in the range <min> to <max>." under the caption "Validator".
class RangeField : public QLineEdit {
    Q_OBJECT

public:
    RangeField(int limit, IntegerRange range, QWidget* parent = nullptr);

    // True when the text may be kept; otherwise shows the refusal (owned by the field's dialog),
    // puts the focus on the field and returns false.
    bool AcceptCheck();

private:
    IntegerRange range_;
};

}  // namespace velmora
