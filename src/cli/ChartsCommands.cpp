/*
 * Registers the charts command on the program's CLI11 app and its six subcommands for working with
 * the chart file. Each callback opens the file named in the session options itself, does its one
 * job and prints the result. Index positions count from 0 in the order of ChooserEntries, and
 * typed positions are checked against the file's count by ChartPosition. Export and import go
 * through the exchange formats json, csv and aaf. Import sets the session's exit status to 3 when
 * any chart was refused.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <sstream>

#include "charts/ChartFile.h"
#include "cli/ChartInput.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/UsageError.h"
#include "engine/text/Cp1252.h"
#include "engine/text/SafeFile.h"
#include "exchange/ChartImport.h"
#include "exchange/ChartJson.h"
#include "exchange/ExchangeFormat.h"
#include "settings/Options.h"

namespace velmora {

namespace {

ChartFile OpenChartFile(const Options& options) {
    return ChartFile(FieldText(options.chartFileName), DateOrderOf(options));
}

// The position must already be valid: it indexes ChooserEntries directly.
void PrintEntry(const ChartFile& file, int position) {
    PrintLine(std::to_string(position) + "\t" +
              file.ChooserEntries()[static_cast<size_t>(position)]);
}

void AddList(CLI::App& charts, CliSession& session) {
    auto json = std::make_shared<bool>(false);
    CLI::App* command =
        charts.add_subcommand("list", "One line per index position: the position, a tab, the key");
    command->add_flag("--json", *json, "Print objects with position and key");
    command->callback([json, &session] {
        ChartFile file = OpenChartFile(session.options());
        const std::vector<std::string> keys = file.ChooserEntries();
        if (*json) {
            Json list = Json::array();
            for (size_t i = 0; i < keys.size(); ++i) {
                // The JSON gets the keys converted from CP1252 to UTF-8.
                list.push_back(Json{{"position", i}, {"key", Cp1252ToUtf8(keys[i])}});
            }
            PrintJson(Json{{"charts", std::move(list)}});
            return;
        }
        for (size_t i = 0; i < keys.size(); ++i) PrintLine(std::to_string(i) + "\t" + keys[i]);
    });
}

void AddShow(CLI::App& charts, CliSession& session) {
    auto position = std::make_shared<std::string>();
    CLI::App* command =
        charts.add_subcommand("show", "The stored chart at an index position, as JSON");
    // N is kept as text so that ChartPosition can name "N" in its errors and take its bounds from
    // the file's count.
    command->add_option("N", *position, "Index position, from 0")->required();
    command->callback([position, &session] {
        ChartFile file = OpenChartFile(session.options());
        PrintJson(ChartJson(file.ReadChart(ChartPosition(file, "N", *position))));
    });
}

void AddAdd(CLI::App& charts, CliSession& session) {
    auto input = std::make_shared<ChartInput>();
    CLI::App* command = charts.add_subcommand(
        "add", "Compute a chart and append it to the chart file; prints its position and key");
    AddChartInputOptions(*command, *input);
    command->callback([input, &session] {
        // The adjusted options also name the chart file to open. OptionsForInput changes only the
        // ephemeris settings.
        const Options options = OptionsForInput(*input, session.options());
        ChartRecord record = ChartFromInputs(*input, options).record;
        ChartFile file = OpenChartFile(options);
        file.AppendChart(record);
        // The new record is the current one, so its key finds it among equal texts.
        PrintEntry(file, file.FindChart(record));
    });
}

void AddDelete(CLI::App& charts, CliSession& session) {
    auto position = std::make_shared<std::string>();
    CLI::App* command = charts.add_subcommand("delete", "Delete the chart at an index position");
    command->add_option("N", *position, "Index position, from 0")->required();
    command->callback([position, &session] {
        ChartFile file = OpenChartFile(session.options());
        file.DeleteChart(ChartPosition(file, "N", *position));
    });
}

void AddExport(CLI::App& charts, CliSession& session) {
    // "json" is the default, and capture_default_str shows it in the help.
    auto format = std::make_shared<std::string>("json");
    auto output = std::make_shared<std::string>();
    CLI::App* command =
        charts.add_subcommand("export", "Every chart of the chart file, in index order");
    command->add_option("--format", *format, "json, csv or aaf")
        ->capture_default_str()
        ->check(CLI::IsMember({"json", "csv", "aaf"}));
    command->add_option("-o,--output", *output,
                        "Write to this file (replaced whole) instead of standard output");
    command->callback([format, output, &session] {
        ChartFile file = OpenChartFile(session.options());
        std::vector<ChartRecord> records;
        // Every record is read into memory in index order before anything is written.
        for (int i = 0; i < file.Count(); ++i) records.push_back(file.ReadChart(i));
        // By the time this runs, the check on --format has limited the name to json, csv or aaf.
        const ExchangeFormat chosen = *ExchangeFormatNamed(*format);
        if (!output->empty()) {
            // With -o the charts go to that file through ExportCharts. Without it they are written
            // to standard output.
            ExportCharts(*output, chosen, records);
        } else {
            std::cout << WriteExchange(chosen, records);
        }
    });
}

void AddImport(CLI::App& charts, CliSession& session) {
    auto path = std::make_shared<std::string>();
    auto format = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    CLI::App* command = charts.add_subcommand(
        "import", "Add the charts of an AAF, CSV or JSON file; the summary on standard error");
    command->add_option("FILE", *path, "The file to import")->required();
    command->add_option("--format", *format, "aaf, csv or json (default: from the extension)")
        ->check(CLI::IsMember({"json", "csv", "aaf"}));
    command->add_flag("--json", *json, "Print the summary as JSON on standard output");
    command->callback([path, format, json, &session] {
        // Without --format, the format comes from the file's extension. An extension that can't be
        // recognised gives nothing and is refused below.
        const std::optional<ExchangeFormat> chosen =
            format->empty() ? ExchangeFormatOfPath(*path) : ExchangeFormatNamed(*format);
        if (!chosen) {
            throw UsageError("cannot tell the format of '" + *path + "': give --format");
        }
        const Options& options = session.options();
        // The whole import file is read and parsed before the chart file is opened, so a read or
        // parse failure leaves the chart file untouched.
        ReadCharts read = ReadExchange(*chosen, ReadWholeFile(*path, kExchangeReadPlace));
        ChartFile file = OpenChartFile(options);
        const ImportSummary summary = ImportCharts(std::move(read), options, file);
        if (*json) {
            PrintJson(ImportSummaryJson(summary));
        } else {
            // The summary goes to standard error, converted to UTF-8, and standard output is kept
            // for --json.
            for (const std::string& line : ImportSummaryLines(summary)) {
                std::cerr << Cp1252ToUtf8(line) << '\n';
            }
        }
        // Refused charts don't undo the ones that were added. They only make the exit status 3
        // after the summary is printed.
        if (!summary.refused.empty()) session.exitStatus = 3;
    });
}

}  // namespace

void AddChartsCommands(CLI::App& app, CliSession& session) {
    CLI::App* charts =
        app.add_subcommand("charts", "The chart file: list, show, add, delete, export, import");
    // Exactly one subcommand is required, so "charts" alone is a usage error.
    charts->require_subcommand(1);
    AddList(*charts, session);
    AddShow(*charts, session);
    AddAdd(*charts, session);
    AddDelete(*charts, session);
    AddExport(*charts, session);
    AddImport(*charts, session);
}

}  // namespace velmora
