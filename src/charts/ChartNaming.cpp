/*
 * Fills in the name of an unnamed chart from its birth date and time; a named chart is left
 * untouched.
 */
#include "charts/ChartNaming.h"

#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"

namespace velmora {

void NameUnnamedChart(ChartRecord& record, int16_t dateOrder) {
    if (!FieldText(record.name).empty()) return;
    SetFieldText(record.name, DateToText(record.birthTime, dateOrder));
    SetFieldText(record.firstName, TimeToText(record.birthTime));
}

}  // namespace velmora
