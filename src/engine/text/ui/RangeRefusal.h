#pragma once

#include "engine/text/RangeCheck.h"

class QLineEdit;

namespace velmora {

// The check of a decimal field on OK: a value outside the range is refused the way the
// integer fields refuse one ("Value is not in the range ... to ...." under "Validator"), and
// the field gets the focus with its text selected. True when the value may be kept.
bool AcceptInRange(QLineEdit* field, double value, RealRange range);

// The same check for an integer field, on the field's own text (see PassesRangeCheck).
bool AcceptInRange(QLineEdit* field, IntegerRange range, EmptyText empty);

}  // namespace velmora
