#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "cli/ChartInput.h"
#include "cli/ChartJson.h"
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
    return ChartJson(chart.record, chart.shiftCertain);
}

double Longitude(const Json& chart, int id) {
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
    const std::array<double, 13> expected = {0,     280.38, 223.32, 271.91, 241.58, 327.97, 25.32,
                                             40.35, 314.83, 303.19, 251.63, 263.35, 123.90};
    for (int id = 1; id <= 12; ++id) {
        EXPECT_NEAR(Longitude(chart, id), expected[static_cast<size_t>(id)], 0.005) << id;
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
    for (int id = 1; id <= 24; ++id) {
        const double difference =
            std::fmod(Longitude(tropical, id) - Longitude(sidereal, id) + 360.0, 360.0);
        EXPECT_NEAR(difference, 23.8530556, 1e-9) << id;
    }
    EXPECT_NEAR(Longitude(sidereal, 1), 256.53, 0.005);
    EXPECT_NEAR(Longitude(sidereal, 13), 347.53, 0.005);
}

TEST(ChartJsonTest, SeattleCuspsInTheFourHouseSystems) {
    struct Case {
        const char* houses;
        std::array<double, 12> cusps;
    };
    const Case cases[] = {
        {"placidus",
         {190.39, 216.21, 247.55, 282.94, 317.47, 346.83, 10.39, 36.21, 67.55, 102.94, 137.47,
          166.83}},
        {"campanus",
         {190.39, 223.41, 254.61, 282.94, 310.17, 338.82, 10.39, 43.41, 74.61, 102.94, 130.17,
          158.82}},
        {"montroyal",
         {190.39, 213.85, 243.96, 282.94, 319.99, 347.71, 10.39, 33.85, 63.96, 102.94, 139.99,
          167.71}},
        {"equal",
         {190.39, 220.39, 250.39, 280.39, 310.39, 340.39, 10.39, 40.39, 70.39, 100.39, 130.39,
          160.39}},
    };
    for (const Case& c : cases) {
        const Json chart = ComputedJson("1990-06-15", "14:30", "7.00", "47.37", "122.20", c.houses);
        EXPECT_EQ(chart["houseSystem"], c.houses);
        EXPECT_NEAR(chart["julianDay"].get<double>(), 2448058.3958, 1e-4);
        EXPECT_EQ(chart["weekday"].get<int>(), 6);
        EXPECT_NEAR(chart["siderealTime"].get<double>() * 12.0 / M_PI, 6.938, 5e-4);
        for (int i = 0; i < 12; ++i) {
            EXPECT_NEAR(Longitude(chart, 13 + i), c.cusps[static_cast<size_t>(i)], 0.0051)
                << c.houses << " cusp " << i + 1;
        }
    }
}

TEST(ChartJsonTest, BirthDataInUtf8AndItsOwnForms) {
    ChartRecord record;
    SetFieldText(record.name, "M\xfcller");  // CP1252 u-umlaut
    SetFieldText(record.locality, "Z\xdcRICH");
    record.sex = 1;
    record.birthTime = {987, 3, 4, 5, 6, 0};
    record.timeShift = -1.30;
    record.houseSystem = 9;  // computed as Placidus
    record.calc.point[1] = std::nan("");
    const Json json = ChartJson(record);
    EXPECT_EQ(json["name"], "M\xc3\xbcller");
    EXPECT_EQ(json["locality"], "Z\xc3\x9cRICH");
    EXPECT_EQ(json["sex"], "m");
    EXPECT_EQ(json["date"], "0987-03-04");
    EXPECT_EQ(json["time"], "05:06");
    EXPECT_EQ(json["timeShift"].get<double>(), -1.30);
    EXPECT_EQ(json["houseSystem"], "placidus");
    // A damaged longitude gives a document that still parses.
    EXPECT_NO_THROW(Json::parse(json.dump()));
}

TEST(ChartJsonTest, SinglesAreWrittenAsTheirShortestDecimal) {
    EXPECT_EQ(Json(SingleForJson(2.3f)).dump(), "2.3");
    EXPECT_EQ(Json(SingleForJson(-812.25f)).dump(), "-812.25");
    AspectList aspects = {AspectEntry{1, 7, 4, 0.7f, -35.5f}};
    EXPECT_EQ(AspectsJson(aspects).dump(),
              R"({"aspects":[{"first":1,"second":7,"kind":4,"distance":0.7,"strength":-35.5}]})");
}

}  // namespace
}  // namespace velmora
