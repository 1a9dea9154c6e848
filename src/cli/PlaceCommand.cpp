/*
 * Registers the place subcommand, which lists the localities whose names begin with a prefix. The
 * city and country tables are read from the options' data folder. The prefix is converted from
 * UTF-8 to CP1252 for the search, and the results go back to UTF-8. The matches are printed either
 * as tab-separated lines while they are found, or as one JSON object holding a "places" array
 * after the loop.
 */
#include <CLI/CLI.hpp>
#include <map>
#include <memory>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/PlaceSearch.h"
#include "engine/text/Cp1252.h"
#include "exchange/ChartJson.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"
#include "places/FieldNumber.h"
#include "places/Locality.h"
#include "settings/Options.h"

namespace velmora {

void AddPlaceCommand(CLI::App& app, CliSession& session) {
    // Shared pointers keep the parsed values alive for the callback after this function returns.
    auto prefix = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    CLI::App* command = app.add_subcommand(
        "place",
        "The localities whose names begin with PREFIX, in table order: name, country code, "
        "country, area code, latitude, longitude (tab-separated)");
    command->add_option("PREFIX", *prefix, "Beginning of the name, any case")->required();
    command->add_flag("--json", *json,
                      "Print objects with index, name, countryCode, country, areaCode, latitude, "
                      "longitude");
    command->callback([prefix, json, &session] {
        // Calling options() sets up the workspace if that has not happened yet.
        const std::string dataDir = FieldText(session.options().dataDir);
        CityTable cities(dataDir);
        CountryTable countries(dataDir);
        std::map<int, std::string> countryNames;  // each code looked up once
        Json list = Json::array();
        // An empty prefix lists every record of the table.
        for (int32_t index : LocalitiesStartingWith(cities, Utf8ToCp1252(*prefix))) {
            const Locality locality = ReadLocality(cities, index);
            // try_emplace adds an empty name only for a code not seen before. So three localities
            // in one country cost one CountryName lookup.
            auto [named, added] = countryNames.try_emplace(locality.countryCode);
            if (added) named->second = CountryName(countries, locality.countryCode);
            const std::string& country = named->second;
            if (*json) {
                list.push_back(Json{{"index", index},
                                    {"name", Cp1252ToUtf8(locality.name)},
                                    {"countryCode", locality.countryCode},
                                    {"country", Cp1252ToUtf8(country)},
                                    {"areaCode", locality.areaCode},
                                    {"latitude", locality.latitude},
                                    {"longitude", locality.longitude}});
                continue;
            }
            // PrintLine converts the whole line from CP1252, so the name and country stay 8-bit
            // until here.
            PrintLine(locality.name + "\t" + std::to_string(locality.countryCode) + "\t" + country +
                      "\t" + std::to_string(locality.areaCode) + "\t" +
                      FormatFixed(locality.latitude, 1, 2) + "\t" +
                      FormatFixed(locality.longitude, 1, 2));
        }
        // With no match this prints {"places": []}.
        if (*json) PrintJson(Json{{"places", std::move(list)}});
    });
}

}  // namespace velmora
