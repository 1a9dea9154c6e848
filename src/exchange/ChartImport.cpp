#include "exchange/ChartImport.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "charts/ChartFile.h"
#include "engine/ChartEngine.h"
#include "engine/Ephemeris.h"
#include "engine/text/Cp1252.h"
#include "engine/text/FileError.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"
#include "exchange/ExchangeText.h"
#include "places/AutoTimeShift.h"
#include "places/TimeTables.h"
#include "settings/Options.h"

namespace velmora {

namespace {

// Charts are the same when their name, first name and birth date and time are.
using SameChartKey = std::tuple<std::string, std::string, int, int, int, int, int>;

SameChartKey SameChart(const ChartRecord& record) {
    const DateTimeBlock& t = record.birthTime;
    return {FieldText(record.name),
            FieldText(record.firstName),
            t.year,
            t.month,
            t.day,
            t.hour,
            t.minute};
}

std::string ChartLabel(const ChartRecord& record) {
    std::string label = FieldText(record.name);
    const std::string firstName = FieldText(record.firstName);
    if (!firstName.empty()) label += " " + firstName;
    return label;
}

// The time tables, opened at the first chart that needs them and kept for the rest.
class ShiftSource {
public:
    explicit ShiftSource(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    // Derives the record's shift; nothing when the tables cannot be read (the reason is kept).
    std::optional<bool> Derive(ChartRecord& record) {
        if (!tables_ && fault_.empty()) {
            try {
                tables_.emplace(dataDir_);
            } catch (const FileError& error) {
                fault_ = "no time shift given, and the time tables cannot be read (" +
                         ErrorText(error.code()) + ")";
            }
        }
        if (!tables_) return std::nullopt;
        return AutoTimeShift(*tables_, record);
    }
    const std::string& fault() const { return fault_; }

private:
    std::string dataDir_;
    std::optional<TimeTables> tables_;
    std::string fault_;
};

// The length a text was cut to: the chart dialog's 20 characters for the names and the remark,
// the record's field for the place.
size_t CutLength(const std::string& what) {
    return what == "place" ? ChartRecord{}.locality.size() - 1 : kDialogNameLength;
}

std::string ShiftText(double shift) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", shift);
    return text;
}

// Computes the chart as a new chart is computed and names it if it has no name; whether its
// shift is certain, or nothing when no shift can be had (the reason goes to the summary).
std::optional<bool> ComputeImported(ImportedChart& chart, const Options& options,
                                    const Ephemeris& model, ShiftSource& shifts,
                                    ImportSummary& summary) {
    ChartRecord& record = chart.record;
    if (!chart.zodiacGiven) record.sidereal = options.zodiac;
    if (!chart.housesGiven) record.houseSystem = options.houseSystem;
    std::optional<bool> certain = true;
    if (!chart.shiftGiven) {
        certain = shifts.Derive(record);
        if (!certain) {
            summary.refused.push_back({chart.line, shifts.fault()});
            return std::nullopt;
        }
    }
    model.ComputeChart(record);
    // An unnamed chart is saved under its birth date and time, and compared under them.
    if (record.name[0] == '\0') {
        SetFieldText(record.name, DateToText(record.birthTime, DateOrderOf(options)) + " " +
                                      TimeToText(record.birthTime));
    }
    return certain;
}

// What the summary says of a chart that is added.
void NoteAdded(const ImportedChart& chart, bool certain, ImportSummary& summary) {
    const ChartRecord& record = chart.record;
    if (!certain) summary.uncertain.push_back({chart.line, ChartLabel(record), record.timeShift});
    for (const std::string& what : chart.cut) {
        summary.cut.push_back(
            {chart.line, what + " cut to " + std::to_string(CutLength(what)) + " characters"});
    }
}

// A cancelled import reports only what the file held that could not be read.
ImportSummary Cancelled(ImportSummary summary) {
    summary.cancelled = true;
    summary.added = 0;
    summary.duplicates = 0;
    summary.uncertain.clear();
    summary.cut.clear();
    return summary;
}

}  // namespace

ImportSummary ImportCharts(ReadCharts read, const Options& options, ChartFile& file,
                           const ImportProgress& progress) {
    ImportSummary summary;
    summary.where = read.where;
    summary.refused = std::move(read.refused);
    std::set<SameChartKey> known;
    for (int i = 0; i < file.Count(); ++i) known.insert(SameChart(file.ReadChart(i)));

    ShiftSource shifts(FieldText(options.dataDir));
    // The model a new chart is computed with, made once for all charts.
    const std::unique_ptr<Ephemeris> model = MakeEphemeris(options.side.ephemeris);
    std::vector<ChartRecord> batch;
    batch.reserve(read.charts.size());
    const int total = static_cast<int>(read.charts.size());
    int done = 0;
    for (ImportedChart& chart : read.charts) {
        if (progress && !progress(done, total)) return Cancelled(std::move(summary));
        ++done;
        const std::optional<bool> certain =
            ComputeImported(chart, options, *model, shifts, summary);
        if (!certain) continue;
        if (!known.insert(SameChart(chart.record)).second) {
            ++summary.duplicates;
            continue;
        }
        NoteAdded(chart, *certain, summary);
        batch.push_back(chart.record);
    }
    if (progress && !progress(done, total)) return Cancelled(std::move(summary));
    file.AppendCharts(batch);
    summary.added = static_cast<int>(batch.size());
    return summary;
}

std::vector<std::string> ImportSummaryLines(const ImportSummary& summary) {
    std::vector<std::string> lines;
    const std::string where = summary.where + " ";
    if (summary.cancelled)
        lines.push_back("Import cancelled: nothing was added.");
    else
        lines.push_back("Added: " + std::to_string(summary.added));
    lines.push_back("Skipped as duplicates: " + std::to_string(summary.duplicates));
    lines.push_back("Refused: " + std::to_string(summary.refused.size()));
    for (const RefusedRecord& refused : summary.refused) {
        lines.push_back("  " + where + std::to_string(refused.line) + ": " + refused.reason);
    }
    if (!summary.cut.empty()) {
        lines.push_back("Cut to fit: " + std::to_string(summary.cut.size()));
        for (const RefusedRecord& cut : summary.cut) {
            lines.push_back("  " + where + std::to_string(cut.line) + ": " + cut.reason);
        }
    }
    if (!summary.uncertain.empty()) {
        lines.push_back("Time shift uncertain: " + std::to_string(summary.uncertain.size()));
        for (const UncertainShift& shift : summary.uncertain) {
            lines.push_back("  " + where + std::to_string(shift.line) + ": " + shift.chart + ": " +
                            ShiftText(shift.timeShift));
        }
    }
    return lines;
}

Json ImportSummaryJson(const ImportSummary& summary) {
    const auto records = [&](const std::vector<RefusedRecord>& list) {
        Json out = Json::array();
        for (const RefusedRecord& item : list) {
            out.push_back(Json{{summary.where, item.line}, {"reason", Cp1252ToUtf8(item.reason)}});
        }
        return out;
    };
    Json uncertain = Json::array();
    for (const UncertainShift& shift : summary.uncertain) {
        uncertain.push_back(Json{{summary.where, shift.line},
                                 {"chart", Cp1252ToUtf8(shift.chart)},
                                 {"timeShift", shift.timeShift}});
    }
    return Json{{"added", summary.added},
                {"duplicates", summary.duplicates},
                {"refused", records(summary.refused)},
                {"cut", records(summary.cut)},
                {"uncertain", std::move(uncertain)},
                {"cancelled", summary.cancelled}};
}

}  // namespace velmora
