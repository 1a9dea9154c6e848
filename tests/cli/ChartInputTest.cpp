/*
 * Checks how command-line birth data becomes a ChartRecord. BirthDataFromInput parses the typed
 * date, time, name, coordinates and place against the shipped options, and refuses bad input with
 * a UsageError. That error names the option and quotes the typed value. ChartFromInputs adds the
 * time shift and the computation. Places are matched by exact name in any case, and same-named
 * localities go to the most populous unless country or area narrows them. The options supply the
 * locality, zodiac and house system when the input leaves them out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cli/ChartInput.h"
#include "cli/UsageError.h"
#include "settings/Options.h"

namespace velmora {
namespace {

// Options holding the defaults of the build's data folder, so the locality table the place tests
// rely on is loaded.
Options ShippedOptions() {
    Options options;
    SetDefaults(options, VELMORA_DATA_DIR);
    return options;
}

// Coordinates are always filled in here, so the place tests clear them before setting a place.
ChartInput Input(std::string date, std::string time) {
    ChartInput input;
    input.date = std::move(date);
    input.time = std::move(time);
    input.latitude = "47.37";
    input.longitude = "122.20";
    return input;
}

// The message of the UsageError the input gives; empty when it is accepted.
std::string Refusal(const ChartInput& input, const Options& options) {
    // Returns an empty string when nothing is thrown, which the table below reads as accepted.
    try {
        BirthDataFromInput(input, options);
    } catch (const UsageError& error) {
        return error.what();
    }
    return {};
}

TEST(ChartInputTest, DateAndTimeAreStoredAsTyped) {
    const ChartRecord record = BirthDataFromInput(Input("1990-06-15", "14:30"), ShippedOptions());
    EXPECT_EQ(record.birthTime.year, 1990);
    EXPECT_EQ(record.birthTime.month, 6);
    EXPECT_EQ(record.birthTime.day, 15);
    EXPECT_EQ(record.birthTime.hour, 14);
    EXPECT_EQ(record.birthTime.minute, 30);
    EXPECT_EQ(record.latitude, 47.37);
    EXPECT_EQ(record.longitude, 122.20);
    // With only coordinates typed, the country code stays 0.
    EXPECT_EQ(record.countryCode, 0);
}

TEST(ChartInputTest, RefusesInputNamingTheOption) {
    struct Case {
        const char* name;
        ChartInput input;
        const char* message;
    };
    ChartInput noDate = Input("", "12:00");
    ChartInput longName = Input("2000-01-01", "12:00");
    longName.name = "Abcdefghijklmnopqrstu";  // 21 characters
    ChartInput accents = Input("2000-01-01", "12:00");
    accents.name =
        "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3"
        "\xa9\xc3\xa9\xc3\xa9";  // 12 letters, 24 UTF-8 bytes: fits
    ChartInput polar = Input("2000-01-01", "12:00");
    // The pole itself, 90, is refused.
    polar.latitude = "90";
    ChartInput lonOnly = Input("2000-01-01", "12:00");
    lonOnly.latitude.clear();
    ChartInput badCountry = Input("2000-01-01", "12:00");
    badCountry.country = "40000";
    ChartInput placeAndCode = Input("2000-01-01", "12:00");
    placeAndCode.latitude.clear();
    placeAndCode.longitude.clear();
    placeAndCode.place = "Seattle";
    // SEATTLE is known only in area 3 of country 1, so area 4 finds nothing, and the message shows
    // where the name does exist.
    placeAndCode.area = "4";
    // A text in the wrong form gets "expected ...", while a well-formed but impossible value gets
    // "... incorrect". For example, 1990/06/15 is the wrong form, whereas 1990-02-30 is well
    // formed but impossible.
    const Case cases[] = {
        {"no date", noDate, "--date is required (or --chart)"},
        {"impossible day", Input("1990-02-30", "12:00"), "--date: Date incorrect: '1990-02-30'"},
        {"1900 is no leap year", Input("1900-02-29", "12:00"),
         "--date: Date incorrect: '1900-02-29'"},
        {"day order", Input("15-06-1990", "12:00"), "--date: Date incorrect: '15-06-1990'"},
        {"not a date", Input("1990/06/15", "12:00"), "--date: expected YYYY-MM-DD: '1990/06/15'"},
        {"trailing text", Input("1990-06-15x", "12:00"),
         "--date: expected YYYY-MM-DD: '1990-06-15x'"},
        {"hour 24", Input("1990-06-15", "24:00"), "--time: Time incorrect: '24:00'"},
        {"minute 60", Input("1990-06-15", "12:60"), "--time: Time incorrect: '12:60'"},
        {"no colon", Input("1990-06-15", "1230"), "--time: expected HH:MM: '1230'"},
        {"21 characters", longName, "--name: longer than 20 characters: 'Abcdefghijklmnopqrstu'"},
        {"accented letters count once", accents, ""},
        {"pole", polar, "--lat: outside -90..90: '90'"},
        {"longitude alone", lonOnly, "--lon needs --lat"},
        {"country code", badCountry, "--country: outside 0..32767: '40000'"},
        {"no Seattle in area 4", placeAndCode,
         "--place: unknown locality 'Seattle' with --country/--area; known as SEATTLE (1, area "
         "3)"},
    };
    const Options options = ShippedOptions();
    // Each case must give exactly its message, and an empty message means the input was accepted.
    for (const Case& c : cases) EXPECT_EQ(Refusal(c.input, options), c.message) << c.name;
}

TEST(ChartInputTest, LeapDayOf2000IsAccepted) {
    // 2000 is divisible by 400 and so is a leap year, unlike 1900 above.
    EXPECT_EQ(Refusal(Input("2000-02-29", "00:00"), ShippedOptions()), "");
}

TEST(ChartInputTest, PlaceIsTheLocalityOfThatExactNameInAnyCase) {
    ChartInput input = Input("1990-06-15", "14:30");
    input.latitude.clear();
    input.longitude.clear();
    input.place = "seattle";  // SEATAC sorts before it and begins alike
    const ChartRecord record = BirthDataFromInput(input, ShippedOptions());
    EXPECT_EQ(FieldText(record.locality), "SEATTLE");
    EXPECT_EQ(record.countryCode, 1);
    // The table fills locality, country, area and coordinates, giving latitude 47.36 where Input
    // had typed 47.37 before it was cleared.
    EXPECT_EQ(record.areaCode, 3);
    EXPECT_NEAR(record.latitude, 47.36, 1e-9);
    EXPECT_NEAR(record.longitude, 122.20, 1e-9);
}

TEST(ChartInputTest, SameNamedPlacesTakeTheMostPopulousUnlessNarrowed) {
    struct Case {
        const char* name;
        const char* country;
        const char* area;
        int expectedCountry;
        int expectedArea;
    };
    // The shipped table has LONDON in the United Kingdom (44, the larger) and in Ontario (1).
    const Case cases[] = {
        {"the most populous", "", "", 44, 0},
        {"narrowed by country", "1", "", 1, 4},
        {"narrowed by country and area", "1", "4", 1, 4},
        {"narrowed by area", "", "0", 44, 0},
    };
    // The last case gives area 0 without a country, and the result is the United Kingdom entry,
    // whose area is 0.
    for (const Case& c : cases) {
        ChartInput input = Input("1990-06-15", "14:30");
        input.latitude.clear();
        input.longitude.clear();
        input.place = "London";
        input.country = c.country;
        input.area = c.area;
        const ChartRecord record = BirthDataFromInput(input, ShippedOptions());
        EXPECT_EQ(FieldText(record.locality), "LONDON") << c.name;
        EXPECT_EQ(record.countryCode, c.expectedCountry) << c.name;
        EXPECT_EQ(record.areaCode, c.expectedArea) << c.name;
    }
}

TEST(ChartInputTest, UnknownPlaceListsTheNearestNames) {
    ChartInput input = Input("1990-06-15", "14:30");
    input.latitude.clear();
    input.longitude.clear();
    input.place = "Seatle";
    // A misspelt name is refused, and the message lists the closest table names, here two.
    EXPECT_EQ(Refusal(input, ShippedOptions()),
              "--place: unknown locality 'Seatle'; nearest: SEATAC, SEATTLE");
    input.place = "Seat";  // a beginning only is not a name
    EXPECT_EQ(Refusal(input, ShippedOptions()).rfind("--place: unknown locality 'Seat';", 0), 0u);
}

TEST(ChartInputTest, WithoutPlaceTheDefaultLocalityOfTheOptions) {
    Options options = ShippedOptions();
    // With no place and no coordinates, all five fields of the record come from these default
    // options.
    SetFieldText(options.defaultLocality, "HOMETOWN");
    options.defaultCountryCode = 41;
    options.defaultAreaCode = 7;
    options.defaultLatitude = 47.23;
    options.defaultLongitude = -8.32;
    ChartInput input = Input("1990-06-15", "14:30");
    input.latitude.clear();
    input.longitude.clear();
    const ChartRecord record = BirthDataFromInput(input, options);
    EXPECT_EQ(FieldText(record.locality), "HOMETOWN");
    EXPECT_EQ(record.countryCode, 41);
    EXPECT_EQ(record.areaCode, 7);
    EXPECT_EQ(record.latitude, 47.23);
    EXPECT_EQ(record.longitude, -8.32);
}

TEST(ChartInputTest, ZodiacAndHousesFromTheOptionsUnlessGiven) {
    Options options = ShippedOptions();
    options.zodiac = 1;
    options.houseSystem = 2;
    ChartInput input = Input("1990-06-15", "14:30");
    ChartRecord record = BirthDataFromInput(input, options);
    EXPECT_EQ(record.sidereal, 1);
    EXPECT_EQ(record.houseSystem, 2);
    // Given values override the options: "equal" is stored as house system 3, replacing the
    // options' 2.
    input.zodiac = "tropical";
    input.houses = "equal";
    record = BirthDataFromInput(input, options);
    EXPECT_EQ(record.sidereal, 0);
    EXPECT_EQ(record.houseSystem, 3);
}

TEST(ChartInputTest, TypedShiftIsStoredAutoShiftIsDerivedAndReported) {
    const Options options = ShippedOptions();
    ChartInput input = Input("1990-06-15", "14:30");
    input.shift = "7.00";
    ChartFromInput typed = ChartFromInputs(input, options);
    EXPECT_EQ(typed.record.timeShift, 7.0);
    // shiftCertain stays empty when the shift is typed; "auto" sets it below.
    EXPECT_FALSE(typed.shiftCertain.has_value());
    EXPECT_NEAR(typed.record.julianDay, 2448058.3958, 1e-4);  // computed: UT 21:30

    input.shift = "-1.30";
    // The shift is stored as typed, -1.30, in its h.mm form.
    EXPECT_EQ(ChartFromInputs(input, options).record.timeShift, -1.30);
    input.shift = "25";
    // 25 is out of range and "7h" is not a number, so both are usage errors.
    EXPECT_THROW(ChartFromInputs(input, options), UsageError);
    input.shift = "7h";
    EXPECT_THROW(ChartFromInputs(input, options), UsageError);

    // Without a country the time tables can only estimate the shift from the longitude.
    input.shift = "auto";
    const ChartFromInput automatic = ChartFromInputs(input, options);
    ASSERT_TRUE(automatic.shiftCertain.has_value());
    EXPECT_FALSE(*automatic.shiftCertain);
    // The estimate is only required to be finite; its value is not checked.
    EXPECT_TRUE(std::isfinite(automatic.record.timeShift));
}

}  // namespace
}  // namespace velmora
