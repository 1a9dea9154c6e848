/*
 * Builds the text that names each chart in the chooser lists: name and first name, then the birth
 * date and place in parentheses. ChartListEntries reads every record through ReadChart in index
 * order, so each read also becomes the file's current record, and the last one read stays current.
 */
#include "charts/ChartListEntry.h"

#include "charts/ChartFile.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"

namespace velmora {

std::string ChartEntryText(const ChartRecord& record, int16_t dateOrder) {
    std::string names = TrimRight(FieldText(record.name));
    const std::string firstName = TrimRight(FieldText(record.firstName));
    // Joins with one blank only when both parts exist: "Smith" and "Ann" give "Smith Ann", an
    // empty name gives "Ann".
    if (!firstName.empty()) names += (names.empty() ? "" : " ") + firstName;
    std::string details = DateToText(record.birthTime, dateOrder);
    // Drops any leading blanks of the date text; an all-blank text gives npos, and erase then
    // empties it.
    details.erase(0, details.find_first_not_of(' '));
    const std::string place = TrimRight(FieldText(record.locality));
    if (!place.empty()) details += ", " + place;
    return names + "  (" + details + ")";
}

std::vector<std::string> ChartListEntries(ChartFile& file, int16_t dateOrder) {
    std::vector<std::string> entries;
    entries.reserve(static_cast<size_t>(file.Count()));
    for (int position = 0; position < file.Count(); ++position) {
        entries.push_back(ChartEntryText(file.ReadChart(position), dateOrder));
    }
    return entries;
}

}  // namespace velmora
