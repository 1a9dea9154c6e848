/*
 * Limits typing to the characters IsRangeFieldChar admits, up to the given length. AcceptCheck
 * defers to AcceptInRange with the stored range, and empty text is allowed through.
 */
#include "settings/ui/RangeField.h"

#include "engine/text/ui/RangeRefusal.h"
#include "engine/text/ui/RealField.h"

namespace velmora {

RangeField::RangeField(int limit, IntegerRange range, QWidget* parent)
    : QLineEdit(parent), range_(range) {
    setMaxLength(limit);
    setValidator(new CharacterFilter(IsRangeFieldChar, this));
}

bool RangeField::AcceptCheck() { return AcceptInRange(this, range_, EmptyText::kKept); }

}  // namespace velmora
