#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ChartRecord.h"

namespace velmora {

class CityTable;
class CountryTable;

// A locality as a chart takes it from city.dbf.
struct Locality {
    std::string name;        // field 1 without trailing blanks
    int16_t countryCode{0};  // international telephone code
    int16_t areaCode{0};
    double latitude{0.0};   // d.mm, positive north
    double longitude{0.0};  // d.mm, positive west
};

// The localities browser as the core sees it: shown modally on the table from a start record;
// true on OK, with `index` set to the chosen record or -1 when no line was selected.
class LocalityBrowser {
public:
    virtual ~LocalityBrowser() = default;
    virtual bool Browse(CityTable& table, int32_t& index) = 0;
};

// The record the browser starts at for a typed text: the first locality that begins with it in
// upper case (an exact name first), or the place where such a locality would be.
int32_t LocalityStartPosition(CityTable& table, const std::string& text);

// Fields 1 to 5 of record `index`; numbers that are not right-aligned read as 0.
Locality ReadLocality(CityTable& table, int32_t index);

// Puts the locality into the chart record: name (cut to the 33 characters `locality` holds),
// country and area codes, latitude and longitude. Nothing else of the record changes.
void CopyLocality(const Locality& locality, ChartRecord& record);

// Searches city.dbf in dataDir for the text and returns the locality of that name when only
// one has it; otherwise lets the user choose in the browser, which starts at the first match,
// and returns the chosen locality; nothing on Cancel or when no record was chosen.
std::optional<Locality> ChooseLocality(const std::string& dataDir, const std::string& text,
                                       LocalityBrowser& browser);

// ChooseLocality into a chart record; true when a locality was copied into it.
bool ChooseLocality(const std::string& dataDir, const std::string& text, ChartRecord& record,
                    LocalityBrowser& browser);

// The line the localities browser shows for record `index`: name, area code, country name and
// population, each with its padding and separated by one blank. A country code that the
// countries table does not hold shows 17 blanks for the name.
std::string LocalityLineText(CityTable& table, CountryTable& countries, int32_t index);

// The record's locality name, up to its NUL.
std::string LocalityName(const ChartRecord& record);

// What a locality edit field does after each change of its text. The check always accepts.
enum class LocalityFieldStep {
    kNothing,         // at most two characters typed
    kShowLocality,    // the text is the record's locality already: show it again
    kChooseThenShow,  // run ChooseLocality with the text, then show the record's locality
};

// The decision for a field text against the locality currently in the record (case-sensitive,
// so a lower-case text always opens the browser).
LocalityFieldStep LocalityValidatorStep(const std::string& text, const std::string& locality);

}  // namespace velmora
