/*
 * Checks the JSON form of a chart. ComputedJson runs the command-line input path with the shipped
 * defaults and passes the computed record to ChartJson. The result's points array holds 24 entries
 * at index id - 1, each with a longitude, sign and retrograde flag. The tests compare worked
 * longitudes and cusps, the constant sidereal offset, the text encoding and forms of birth data,
 * and the shortest-decimal output of single-precision values.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "cli/ChartInput.h"
#include "exchange/ChartJson.h"
#include "settings/Options.h"

namespace velmora {
namespace {

Json ComputedJson(const char* date, const char* time, const char* shift, const char* lat,
                  const char* lon, const char* houses, const char* zodiac = "tropical") {
    Options options;
    SetDefaults(options, VELMORA_DATA_DIR);
    ChartInput input;
    input.date = date;
    input.time = time;
    input.shift = shift;
    input.latitude = lat;
    input.longitude = lon;
    input.houses = houses;
    input.zodiac = zodiac;
    const ChartFromInput chart = ChartFromInputs(input, options);
    // Passing shiftCertain lets the JSON leave out timeShiftCertain when the shift was typed, as
    // the first test checks.
    return ChartJson(chart.record, chart.shiftCertain);
}

double Longitude(const Json& chart, int id) {
    // Point ids start at 1 and sit at index id - 1, so id 13 is element 12, the Ascend entry.
    return chart["points"][static_cast<size_t>(id - 1)]["longitude"].get<double>();
}

// Longitudes and cusps of the worked examples, rounded to 0.01 degree.
TEST(ChartJsonTest, FirstOfJanuary2000AtZeroZero) {
    const Json chart = ComputedJson("2000-01-01", "12:00", "0", "0", "0", "placidus");
    EXPECT_EQ(chart["julianDay"].get<double>(), 2451545.0);
    EXPECT_EQ(chart["weekday"].get<int>(), 7);
    EXPECT_NEAR(chart["siderealTime"].get<double>(), 4.89496, 5e-6);
    EXPECT_EQ(chart["ayanamsa"].get<double>(), 0.0);
    EXPECT_FALSE(chart.contains("timeShiftCertain"));
    // Index 0 is unused, so expected[id] lines up with point ids 1 to 12.
    const std::array<double, 13> expected = {0,     280.38, 223.32, 271.91, 241.58, 327.97, 25.32,
                                             40.35, 314.83, 303.19, 251.63, 263.35, 123.90};
    for (int id = 1; id <= 12; ++id) {
        EXPECT_NEAR(Longitude(chart, id), expected[static_cast<size_t>(id)], 0.005) << id;
        // Only point 7 is retrograde at this moment.
        EXPECT_EQ(chart["points"][static_cast<size_t>(id - 1)]["retrograde"].get<bool>(), id == 7)
            << id;
    }
    EXPECT_NEAR(Longitude(chart, 13), 11.38, 0.005);
    EXPECT_NEAR(Longitude(chart, 22), 279.61, 0.005);

    const Json& sun = chart["points"][0];
    EXPECT_EQ(sun["id"], 1);
    EXPECT_EQ(sun["name"], "Sun");
    EXPECT_EQ(sun["sign"], 10);
    EXPECT_EQ(sun["signName"], "Capricorn");
    EXPECT_EQ(sun["degrees"].get<double>(), 10.23);  // 10 degrees 23 minutes into Capricorn
    EXPECT_EQ(chart["points"].size(), 24u);
    EXPECT_EQ(chart["points"][12]["name"], "Ascend");
}

TEST(ChartJsonTest, SiderealIsTheAyanamsaLess) {
    const Json tropical = ComputedJson("2000-01-01", "12:00", "0", "0", "0", "placidus");
    const Json sidereal =
        ComputedJson("2000-01-01", "12:00", "0", "0", "0", "placidus", "sidereal");
    EXPECT_NEAR(sidereal["ayanamsa"].get<double>(), 23.8530556, 1e-9);
    EXPECT_EQ(sidereal["zodiac"], "sidereal");
    // Every point, cusps included, shifts by the same ayanamsa, so the wrapped difference matches
    // it to 1e-9.
    for (int id = 1; id <= 24; ++id) {
        const double difference =
            std::fmod(Longitude(tropical, id) - Longitude(sidereal, id) + 360.0, 360.0);
        EXPECT_NEAR(difference, 23.8530556, 1e-9) << id;
    }
    EXPECT_NEAR(Longitude(sidereal, 1), 256.53, 0.005);
    EXPECT_NEAR(Longitude(sidereal, 13), 347.53, 0.005);
}

TEST(ChartJsonTest, BirthDataInUtf8AndItsOwnForms) {
    ChartRecord record;
    SetFieldText(record.name, "M\xfcller");  // CP1252 u-umlaut
    SetFieldText(record.locality, "Z\xdcRICH");
    record.sex = 1;
    record.birthTime = {987, 3, 4, 5, 6, 0};
    record.timeShift = -1.30;
    record.houseSystem = 9;  // computed as Placidus
    // Point 1's longitude is NaN, which has no JSON number form.
    record.calc.point[1] = std::nan("");
    const Json json = ChartJson(record);
    EXPECT_EQ(json["name"], "M\xc3\xbcller");
    EXPECT_EQ(json["locality"], "Z\xc3\x9cRICH");
    EXPECT_EQ(json["sex"], "m");
    // A year under 1000 is padded to four digits, and the seconds are not written.
    EXPECT_EQ(json["date"], "0987-03-04");
    EXPECT_EQ(json["time"], "05:06");
    EXPECT_EQ(json["timeShift"].get<double>(), -1.30);
    EXPECT_EQ(json["houseSystem"], "placidus");
    // A damaged longitude is written as null, so the document still parses and says plainly
    // that the value is missing.
    const Json written = Json::parse(json.dump());
    EXPECT_TRUE(written["points"][0]["longitude"].is_null());
    EXPECT_EQ(written["points"][0]["id"], 1);
}

TEST(ChartJsonTest, SinglesAreWrittenAsTheirShortestDecimal) {
    // A float widened straight to double would print extra digits after 2.3. SingleForJson gives
    // the shortest decimal that reads back as the same float.
    EXPECT_EQ(Json(SingleForJson(2.3f)).dump(), "2.3");
    EXPECT_EQ(Json(SingleForJson(-812.25f)).dump(), "-812.25");
    // The fields of AspectEntry appear in the order first, second, kind, distance and strength.
    AspectList aspects = {AspectEntry{1, 7, 4, 0.7f, -35.5f}};
    EXPECT_EQ(AspectsJson(aspects).dump(),
              R"({"aspects":[{"first":1,"second":7,"kind":4,"distance":0.7,"strength":-35.5}]})");
}

}  // namespace
}  // namespace velmora
