/*
 * Turns a chart record into JSON: the house-system and zodiac keys in both directions, the birth
 * data, the computed chart with its points, and aspect lists. BirthDataJson builds the base
 * object, and ChartJson adds the computed values to it. When ChartJson is given an ephemeris
 * choice, it also builds that model to add body speeds, and it may replace the house system key.
 * Every 4-byte float goes out through SingleForJson so that it is written in short form.
 */
#include "exchange/ChartJson.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/ChartEngine.h"
#include "engine/TimeScales.h"
#include "engine/text/Cp1252.h"
#include "engine/text/TextUtil.h"
#include "settings/Options.h"
#include "settings/SideSettings.h"

namespace velmora {

namespace {

// A key's position here is the record's house system number 0..3. HouseSystemKey indexes this
// array and RecordHouseSystemOfKey searches it, so the order must match the stored values.
constexpr const char* kHouseKeys[] = {"placidus", "campanus", "montroyal", "equal"};

std::string Text(const auto& field) { return Cp1252ToUtf8(FieldText(field)); }

std::string DateText(const DateTimeBlock& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string TimeText(const DateTimeBlock& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
    return text;
}

}  // namespace

std::string HouseSystemKey(int houseSystem) {
    // An out-of-range value such as 7 or -1 falls back to index 0 and is written as "placidus".
    return kHouseKeys[houseSystem >= 0 && houseSystem <= 3 ? houseSystem : 0];
}

// Any nonzero value counts as sidereal, so a stored 2 is written "sidereal" and reads back as 1.
std::string ZodiacKey(int sidereal) { return sidereal != 0 ? "sidereal" : "tropical"; }

std::optional<uint8_t> RecordHouseSystemOfKey(std::string_view key) {
    for (uint8_t h = 0; h < 4; ++h) {
        if (key == kHouseKeys[h]) return h;
    }
    return std::nullopt;
}

std::optional<uint8_t> ZodiacOfKey(std::string_view key) {
    if (key == "tropical") return 0;
    if (key == "sidereal") return 1;
    return std::nullopt;
}

double SingleForJson(float value) {
    char text[64];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // float. One byte is held back for the terminator that strtod needs. If the conversion fails,
    // the float is simply widened.
    const auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc()) return value;
    *end = '\0';
    // strtod returns the double nearest that decimal text, e.g. 2.3f becomes "2.3" and then 2.3.
    return std::strtod(text, nullptr);
}

Json BirthDataJson(const ChartRecord& record) {
    Json json;
    json["name"] = Text(record.name);
    json["firstName"] = Text(record.firstName);
    json["remark"] = Text(record.remark);
    // Any value other than 1 is written as "f".
    json["sex"] = record.sex == 1 ? "m" : "f";
    json["date"] = DateText(record.birthTime);
    json["time"] = TimeText(record.birthTime);
    json["timeShift"] = record.timeShift;
    json["locality"] = Text(record.locality);
    json["countryCode"] = record.countryCode;
    json["areaCode"] = record.areaCode;
    json["latitude"] = record.latitude;
    json["longitude"] = record.longitude;
    json["zodiac"] = ZodiacKey(record.sidereal);
    json["houseSystem"] = HouseSystemKey(record.houseSystem);
    return json;
}

Json ChartJson(const ChartRecord& record, std::optional<bool> shiftCertain,
               const std::optional<EphemerisChoice>& ephemeris) {
    Json json = BirthDataJson(record);
    json["julianDay"] = record.julianDay;
    json["weekday"] = record.birthTime.weekday;
    json["siderealTime"] = record.calc.siderealTime;
    json["ayanamsa"] = record.ayanamsa;
    // The key is present only when the caller passes a value, so charts whose shift was given
    // carry no such key.
    if (shiftCertain) json["timeShiftCertain"] = *shiftCertain;
    std::unique_ptr<Ephemeris> model;
    if (ephemeris) {
        json["ephemeris"] = EphemerisKey(ephemeris->kind);
        json["node"] = NodeKey(ephemeris->node);
        // A further house system replaces the record's own in the precise model.
        if (ephemeris->kind == EphemerisKind::kPrecise && ephemeris->houseSystem >= kKoch) {
            json["houseSystem"] = HouseSystemKeyOf(ephemeris->houseSystem);
        }
        model = MakeEphemeris(*ephemeris);
    }
    Json points = Json::array();
    // Ids run from 1 to kPointCount, so element 0 of the point array is never written.
    for (int id = 1; id <= kPointCount; ++id) {
        const double longitude = record.calc.point[static_cast<size_t>(id)];
        // The sign split uses the longitude narrowed to float, while "longitude" keeps the full
        // double.
        const SplitLongitudeResult split = SplitLongitude(static_cast<float>(longitude));
        Json point;
        point["id"] = id;
        point["name"] = std::string(PointLongName(id));
        point["longitude"] = longitude;
        point["sign"] = split.sign;
        point["signName"] = TrimRight(SignName(split.sign));
        point["degrees"] = SingleForJson(split.degreesInSign);
        // Only ids up to kBodyCount can be retrograde; the other points are always written as
        // false.
        point["retrograde"] =
            id <= kBodyCount && record.calc.retrograde[static_cast<size_t>(id)] != 0;
        // A speed is written only when an ephemeris was passed and a model was built, and only for
        // bodies.
        if (model && id <= kBodyCount) point["speed"] = model->BodyAt(id, record.julianDay).speed;
        points.push_back(std::move(point));
    }
    json["points"] = std::move(points);
    return json;
}

Json AspectsJson(const AspectList& aspects) {
    Json list = Json::array();
    for (const AspectEntry& entry : aspects) {
        Json item;
        item["first"] = entry.first;
        item["second"] = entry.second;
        item["kind"] = entry.kind;
        item["distance"] = SingleForJson(entry.distance);
        item["strength"] = SingleForJson(entry.strength);
        list.push_back(std::move(item));
    }
    return Json{{"aspects", std::move(list)}};
}

}  // namespace velmora
