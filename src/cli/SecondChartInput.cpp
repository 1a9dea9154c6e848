/*
 * Registers the second chart's --to- options and turns what was typed into a copy of the first
 * chart set at another moment and place. MovedChart fills a ChartInput with defaults from the
 * first chart, reads it with BirthDataFromInput, takes the read place only when PlaceGiven, then
 * sets the time shift, automatic or typed. Any UsageError on the way is thrown again with its
 * option names put in their --to- forms by Renamed.
 */
#include "cli/SecondChartInput.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "cli/UsageError.h"
#include "engine/text/FixedText.h"
#include "places/AutoTimeShift.h"
#include "settings/Options.h"

namespace velmora {

namespace {

// The chart input's messages name its own options; these are the --to- ones.
std::string Renamed(std::string message) {
    // Each occurrence becomes its --to- form, so "--date: bad" reads "--to-date: bad"; the new
    // text is 3 characters longer, hence the next search starts just past it.
    for (const char* name : {"--date", "--time", "--place", "--lat", "--lon", "--shift"}) {
        const std::string from(name);
        for (std::size_t at = message.find(from); at != std::string::npos;
             at = message.find(from, at + from.size() + 3)) {
            message.replace(at, from.size(), "--to-" + from.substr(2));
        }
    }
    return message;
}

}  // namespace

void AddSecondChartOptions(CLI::App& command, SecondChartOptions& input, bool withChart,
                           bool withMoment) {
    const std::string group = "Second chart";
    if (withChart) {
        command
            .add_option("--to-chart", input.chart,
                        "The chart at this index position of the "
                        "chart file")
            ->group(group);
    }
    if (withMoment) {
        command.add_option("--to-date", input.date, "Local date, YYYY-MM-DD")->group(group);
        command.add_option("--to-time", input.time, "Local time, HH:MM (default 00:00)")
            ->group(group);
    }
    command.add_option("--to-place", input.place, "Locality of city.dbf (default the chart's)")
        ->group(group);
    command.add_option("--to-lat", input.latitude, "Latitude D.MM, positive north")->group(group);
    command.add_option("--to-lon", input.longitude, "Longitude D.MM, positive west")->group(group);
    command
        .add_option("--to-shift", input.shift,
                    "Hours added to local time for universal time, H.MM, or auto (default)")
        ->group(group);
}

bool PlaceGiven(const SecondChartOptions& input) {
    return !input.place.empty() || !input.latitude.empty() || !input.longitude.empty();
}

ChartRecord MovedChart(const ChartRecord& first, const SecondChartOptions& input,
                       const Options& options) {
    ChartInput typed;
    // The default date has no zero padding: year 1980, month 3, day 7 give "1980-3-7".
    typed.date = input.date.empty() ? std::to_string(first.birthTime.year) + "-" +
                                          std::to_string(first.birthTime.month) + "-" +
                                          std::to_string(first.birthTime.day)
                                    : input.date;
    typed.time = input.time.empty() ? "00:00" : input.time;
    typed.place = input.place;
    typed.latitude = input.latitude;
    typed.longitude = input.longitude;
    ChartRecord moved = first;
    try {
        const ChartRecord data = BirthDataFromInput(typed, options);
        moved.birthTime = data.birthTime;
        // Without a typed place the place fields just read are dropped and the first chart's
        // locality and coordinates remain.
        if (PlaceGiven(input)) {
            moved.locality = data.locality;
            moved.countryCode = data.countryCode;
            moved.areaCode = data.areaCode;
            moved.latitude = data.latitude;
            moved.longitude = data.longitude;
        }
        // The automatic shift runs on the moved chart only after its birth time and place are set.
        if (input.shift.empty() || input.shift == "auto") {
            AutoTimeShift(FieldText(options.dataDir), moved);
        } else {
            // Read under the name --shift so that its message, like the range message below, is
            // renamed to --to-shift by the catch; exactly 24 or -24 passes.
            const double shift = ReadNumberOption("--shift", input.shift);
            if (std::fabs(shift) > 24.0) throw UsageError("--shift: outside -24..24");
            moved.timeShift = shift;
        }
    } catch (const UsageError& error) {
        throw UsageError(Renamed(error.what()));
    }
    return moved;
}

}  // namespace velmora
