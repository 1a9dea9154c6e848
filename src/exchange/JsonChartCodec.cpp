/*
 * Reads and writes the JSON exchange format. WriteChartsJson wraps each record's ChartJson in a
 * "charts" list. ReadChartsJson strips a byte order mark and parses the text. It accepts an object
 * with "charts", a bare array, or one chart object, and hands each item to a JsonChartReader bound
 * to a fresh ImportedChart. The reader fills the record field by field and returns the first
 * fault. A faulty chart is refused by its position and its partly filled record is dropped, so one
 * bad chart does not stop the others.
 */
#include "exchange/JsonChartCodec.h"

#include "engine/text/Cp1252.h"
#include "exchange/ChartJson.h"
#include "exchange/ExchangeText.h"

namespace velmora {

namespace {

// The birth data of one chart of the list; an empty text on success, else the reason.
class JsonChartReader {
public:
    // The reader keeps only references, so the JSON item and the chart must outlive it.
    // ReadChartsJson meets this by using the reader as a temporary within one statement.
    JsonChartReader(const Json& json, ImportedChart& chart) : json_(json), chart_(chart) {}
    std::string Read();

private:
    // The text of a key as CP1252, or nothing when the key is missing; false when it is there
    // but not a string.
    bool Text(const char* key, std::string& out);
    bool SetText(const char* key, const char* what, auto& field, size_t limit);
    std::string ReadDateTime();
    std::string ReadPlace();
    std::string ReadSettings();

    const Json& json_;
    ImportedChart& chart_;
};

// A null value counts as missing: out stays empty and the result is success. String values are
// converted from UTF-8 to CP1252 before use.
bool JsonChartReader::Text(const char* key, std::string& out) {
    out.clear();
    const auto it = json_.find(key);
    if (it == json_.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = Utf8ToCp1252(it->get_ref<const std::string&>());
    return true;
}

// A wrong type or a control character refuses the whole chart. Text longer than limit is cut, and
// the caption `what` is added to chart_.cut so the import can report it.
bool JsonChartReader::SetText(const char* key, const char* what, auto& field, size_t limit) {
    std::string text;
    if (!Text(key, text) || HasControlCharacter(text)) return false;
    if (SetCutText(field, text, limit)) chart_.cut.push_back(what);
    return true;
}

// A missing, null, non-string or empty value all read as "no date" or "no time".
std::string JsonChartReader::ReadDateTime() {
    std::string date;
    std::string time;
    if (!Text("date", date) || date.empty()) return "no date";
    if (!Text("time", time) || time.empty()) return "no time";
    return ReadDateAndTime(date, time, chart_.record.birthTime);
}

// Coordinates must be JSON numbers, so quoted numbers are refused. They are checked before the
// codes and the shift, so an impossible latitude is the reason reported.
std::string JsonChartReader::ReadPlace() {
    ChartRecord& record = chart_.record;
    const auto latitude = json_.find("latitude");
    const auto longitude = json_.find("longitude");
    if (latitude == json_.end() || !latitude->is_number()) return "no latitude";
    if (longitude == json_.end() || !longitude->is_number()) return "no longitude";
    record.latitude = latitude->get<double>();
    record.longitude = longitude->get<double>();
    if (std::string fault = CoordinatesFault(record.latitude, record.longitude); !fault.empty()) {
        return fault;
    }
    // Each code may be missing or null. Otherwise it must be an integer within the int16_t range;
    // for example, 40000 gives "bad countryCode".
    for (const auto& [key, field] :
         {std::pair{"countryCode", &record.countryCode}, std::pair{"areaCode", &record.areaCode}}) {
        const auto it = json_.find(key);
        if (it == json_.end() || it->is_null()) continue;
        if (!it->is_number_integer() || it->get<long long>() < -32768 ||
            it->get<long long>() > 32767) {
            return std::string("bad ") + key;
        }
        *field = static_cast<int16_t>(it->get<long long>());
    }
    // A numeric shift sets shiftGiven. ShiftFault's answer ends ReadPlace: empty when the shift is
    // in range, else the reason.
    const auto shift = json_.find("timeShift");
    if (shift != json_.end() && shift->is_number()) {
        record.timeShift = shift->get<double>();
        chart_.shiftGiven = true;
        return ShiftFault(record.timeShift);
    }
    // Missing, null and "auto" leave shiftGiven false, so the shift is derived from the place. Any
    // other value, such as the string "+1", is refused.
    if (shift != json_.end() && !shift->is_null() &&
        !(shift->is_string() && shift->get_ref<const std::string&>() == "auto")) {
        return "bad timeShift";
    }
    return {};
}

// An absent, null or empty key keeps the options' zodiac or house system, with its given flag left
// false. key can be reused because Text clears it first.
std::string JsonChartReader::ReadSettings() {
    std::string key;
    if (!Text("zodiac", key)) return "bad zodiac";
    if (!key.empty()) {
        const auto zodiac = ZodiacOfKey(key);
        if (!zodiac) return "bad zodiac '" + key + "'";
        chart_.record.sidereal = *zodiac;
        chart_.zodiacGiven = true;
    }
    if (!Text("houseSystem", key)) return "bad houseSystem";
    if (!key.empty()) {
        const auto houses = RecordHouseSystemOfKey(key);
        if (!houses) return "bad houseSystem '" + key + "'";
        chart_.record.houseSystem = *houses;
        chart_.housesGiven = true;
    }
    return {};
}

// Checks run in this order: names, locality, sex, then date and time, place and settings; the
// first fault found is the one reported.
std::string JsonChartReader::Read() {
    if (!json_.is_object()) return "not a chart object";
    ChartRecord& record = chart_.record;
    if (!SetText("name", "name", record.name, kDialogNameLength)) return "bad name";
    if (!SetText("firstName", "first name", record.firstName, kDialogNameLength)) {
        return "bad firstName";
    }
    if (!SetText("remark", "remark", record.remark, kDialogNameLength)) return "bad remark";
    // The locality may fill its whole field rather than the dialog's shorter limit for names.
    if (!SetText("locality", "place", record.locality, record.locality.size() - 1)) {
        return "bad locality";
    }
    std::string sex;
    // Only "m", "f" or nothing are accepted. Anything other than "m" stores 0.
    if (!Text("sex", sex) || (sex != "m" && sex != "f" && !sex.empty())) return "bad sex";
    record.sex = sex == "m" ? 1 : 0;
    // All three readers run before any result is tested, because the initializer list is built
    // first. A date fault therefore still lets ReadPlace and ReadSettings write into a record that
    // is then discarded.
    for (std::string fault : {ReadDateTime(), ReadPlace(), ReadSettings()}) {
        if (!fault.empty()) return fault;
    }
    return {};
}

}  // namespace

// dump(2) indents by two blanks. An empty vector gives {"charts": []} followed by a newline.
std::string WriteChartsJson(const std::vector<ChartRecord>& records) {
    Json list = Json::array();
    for (const ChartRecord& record : records) list.push_back(ChartJson(record));
    return Json{{"charts", std::move(list)}}.dump(2) + "\n";
}

// Parser errors become ExchangeFileError carrying the parser's message.
ReadCharts ReadChartsJson(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    Json json;
    try {
        json = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& error) {
        throw ExchangeFileError(std::string("not JSON: ") + error.what());
    }
    const Json* list = &json;
    Json single;
    // An object with a "charts" key is read as the list. Any other object is copied into the
    // one-item array `single`, which keeps `list` valid through the loop.
    if (json.is_object() && json.contains("charts")) {
        list = &json["charts"];
    } else if (json.is_object()) {
        single = Json::array({json});
        list = &single;
    }
    // A "charts" value that is not an array, or a top-level number or string, gives "no list of
    // charts".
    if (!list->is_array()) throw ExchangeFileError("no list of charts");
    ReadCharts result;
    result.where = "chart";
    int position = 0;
    for (const Json& item : *list) {
        ImportedChart chart;
        // Every item is counted, refused or not, so positions match the file: the third item is
        // position 3.
        chart.line = ++position;
        const std::string fault = JsonChartReader(item, chart).Read();
        if (fault.empty())
            result.charts.push_back(std::move(chart));
        else
            result.refused.push_back({position, fault});
    }
    return result;
}

}  // namespace velmora
