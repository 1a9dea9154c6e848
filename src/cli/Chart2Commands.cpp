/*
 * Registers command-line subcommands built around a natal chart: transits, comparison with a
 * stored chart or a day, ranking of the chart file, solar return, secondary progression,
 * previsions at stepped moments, and mid-points. Each Add function binds CLI11 options to a shared
 * Input struct and installs a callback. When the command runs, the callback derives Options for
 * the chart input, builds the natal chart and, where needed, a second chart. It then either prints
 * a report through PrintingSink or prints JSON. The JSON forms share helpers for minute texts, for
 * cross-aspect lists with their paragraphs, and for totals.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <sstream>

#include "charts/ChartFile.h"
#include "charts/CivilMinutes.h"
#include "charts/Progression.h"
#include "charts/SecondChart.h"
#include "charts/SolarReturn.h"
#include "cli/ChartInput.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/SecondChartInput.h"
#include "cli/UsageError.h"
#include "engine/ChartEngine.h"
#include "engine/text/Cp1252.h"
#include "engine/text/FixedText.h"
#include "engine/text/TextUtil.h"
#include "exchange/ChartJson.h"
#include "places/AutoTimeShift.h"
#include "places/LocalTimeAtPlace.h"
#include "reports/CountryNames.h"
#include "secondchart/CompareFile.h"
#include "secondchart/MidPoints.h"
#include "secondchart/PositionSource.h"
#include "secondchart/Previsions.h"
#include "secondchart/SecondChartReports.h"
#include "secondchart/SecondChartTexts.h"
#include "secondchart/TransitSearch.h"
#include "settings/Options.h"

namespace velmora {

namespace {

// A return or progressed moment is found with the shift of one date; with an automatic shift
// the chart shows it as the local time of its place at that instant, in the shift in force
// then. A shift given on the command line is kept as given.
void SetMomentAtOwnShift(ChartRecord& chart, const DateTimeBlock& moment, bool automaticShift,
                         const Options& options) {
    // The moment is stored first, so when the shift was given on the command line the chart keeps
    // this moment unchanged.
    chart.birthTime = moment;
    if (!automaticShift) return;
    const std::string dataDir = FieldText(options.dataDir);
    // The lookup passed in finds, in the data directory, the time shift that applies to a record.
    SetMomentAtPlace(chart, moment, chart.timeShift,
                     [&dataDir](const ChartRecord& r) { return FindTimeShift(dataDir, r); });
}

// Option words for --bodies and --aspects. ReadList maps index i to firstValue + i, so with
// firstValue 1 "sun" is 1, "pluto" is 10, "conjunction" is 1 and "opposition" is 5.
constexpr const char* kBodyKeys[] = {"sun",     "moon",   "mercury", "venus",   "mars",
                                     "jupiter", "saturn", "uranus",  "neptune", "pluto"};
constexpr const char* kKindKeys[] = {"conjunction", "sextile", "square", "trine", "opposition"};

// The lines a report builder makes, printed as the window shows them.
class PrintingSink : public LineSink {
public:
    void AppendLine(std::string_view text) override { PrintLine(text); }
};

// Pads to two digits, so 7 gives "07" and 12 gives "12".
std::string Two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// "YYYY-MM-DDTHH:MM" of a minute count.
std::string MinuteText(int64_t minute) {
    // An empty text when the minute count has no calendar date.
    const std::optional<DateTimeBlock> time = DateTimeOfMinutes(minute);
    if (!time) return "";
    return std::to_string(time->year) + "-" + Two(time->month) + "-" + Two(time->day) + "T" +
           Two(time->hour) + ":" + Two(time->minute);
}

std::string UtText(const ChartRecord& record) {
    DateTimeBlock local = record.birthTime;
    // Works on a copy with weekday 0. The copy is turned into a local minute count, moved to UT by
    // the record's shift, and printed by MinuteText.
    local.weekday = 0;
    return MinuteText(LocalToUtMinute(MinutesOf(local), record.timeShift));
}

// The paragraph of a key as one UTF-8 text, lines joined by newlines; null when none.
Json TextJson(SecondChartTexts& texts, const std::string& key) {
    const std::vector<std::string> lines = texts.Lines(key);
    // A missing paragraph becomes JSON null instead of an empty string.
    if (lines.empty()) return nullptr;
    std::string joined;
    // Lines {"a", "b"} become "a\nb". The result is then converted from CP-1252 to UTF-8 for the
    // JSON output.
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    return Cp1252ToUtf8(joined);
}

// keyOf builds the text key of one aspect, because the order of the two points in the key differs
// from command to command.
template <class KeyOf>
Json CrossAspectsJson(const CrossAspectList& aspects, SecondChartTexts& texts, KeyOf keyOf) {
    Json list = Json::array();
    for (const CrossAspect& a : aspects) {
        Json item;
        item["first"] = a.first;
        item["second"] = a.second;
        item["kind"] = a.kind;
        item["distance"] = SingleForJson(a.distance);
        item["strength"] = SingleForJson(a.strength);
        item["text"] = TextJson(texts, keyOf(a));
        list.push_back(std::move(item));
    }
    return list;
}

Json TotalsJson(const AspectTotals& totals) {
    return Json{
        {"positive", totals.positive}, {"negative", totals.negative}, {"global", totals.Global()}};
}

std::string TextsBase(const Options& options, int index) {
    // The index must lie within options.analysisFiles; the callers below pass the named text
    // constants.
    return FieldText(options.analysisFiles[static_cast<std::size_t>(index)]);
}

// The moving point first in a transit key; only points that move have texts.
std::string MovingKey(const CrossAspect& a) { return TransitKey(a.first, a.second, a.kind); }

// Splits a comma list: "moon,mars" with kBodyKeys and firstValue 1 gives {2, 5}. Each word must
// match a key exactly, case included. An unknown or empty word throws UsageError naming the
// option, and duplicates are kept.
std::vector<int> ReadList(const std::string& option, const std::string& text,
                          const char* const* keys, int count, int firstValue) {
    std::vector<int> values;
    std::stringstream stream(text);
    std::string word;
    while (std::getline(stream, word, ',')) {
        int found = -1;
        for (int i = 0; i < count; ++i)
            if (word == keys[i]) found = i;
        if (found < 0) throw UsageError(option + ": unknown name '" + word + "'");
        values.push_back(firstValue + found);
    }
    // Reached when the text yields no word at all.
    if (values.empty()) throw UsageError(option + ": empty list");
    return values;
}

void AddTransits(CLI::App& app, CliSession& session) {
    struct Input {
        ChartInput chart;
        SecondChartOptions place;
        std::string from;
        int months{1};
        std::string bodies;
        std::string aspects;
        double orb{kDefaultTransitOrb};
        bool json{false};
    };
    // The Input sits in a shared_ptr captured by the callback, so the variables CLI11 writes into
    // outlive this function.
    auto in = std::make_shared<Input>();
    CLI::App* command = app.add_subcommand(
        "transits", "Exact transits to the chart, with the moments they begin and end");
    AddChartInputOptions(*command, in->chart);
    AddSecondChartOptions(*command, in->place, false, false);
    command->add_option("--from", in->from, "First day of the period, YYYY-MM-DD")->required();
    command->add_option("--months", in->months, "Length of the period in months")
        ->check(CLI::Range(1, 120));
    command->add_option(
        "--bodies", in->bodies,
        "Transiting bodies among sun,moon,mercury .. pluto (default moon to pluto)");
    command->add_option("--aspects", in->aspects,
                        "Kinds among conjunction,sextile,square,trine,opposition (default the "
                        "options' transit kinds)");
    // The option is kept so the callback can tell whether --orb was actually given.
    CLI::Option* orbOption =
        command
            ->add_option("--orb", in->orb,
                         "Orb of a running transit in degrees (default the workspace's transit "
                         "orb, 1 unless set)")
            ->check(CLI::Range(0.01, 29.99));
    command->add_flag("--json", in->json, "Print {\"events\": [...]}");
    command->callback([in, orbOption, &session] {
        const Options options = OptionsForInput(in->chart, session.options());
        const ChartRecord natal = ChartFromInputs(in->chart, options).record;
        SecondChartOptions where = in->place;
        where.date = in->from;
        ChartRecord place = MovedChart(natal, where, options);
        NameSecondChart(place, "Transits", natal);

        TransitQuery query;
        // The searched span runs from local midnight of that day, in UT minutes, to the UT minute
        // MonthsLaterUt gives for --months later.
        query.fromUtMinute = LocalMidnightUt(place.birthTime, place.timeShift);
        query.toUtMinute = MonthsLaterUt(place.birthTime, in->months, place.timeShift);
        // The default list 2..10 is moon to pluto, matching the numbering of kBodyKeys where sun
        // is 1.
        query.transiting = in->bodies.empty() ? std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}
                                              : ReadList("--bodies", in->bodies, kBodyKeys, 10, 1);
        if (in->aspects.empty()) {
            // Without --aspects, the kinds 1..kTransitKinds follow the workspace's transit aspect
            // switches.
            for (int k = 1; k <= kTransitKinds; ++k)
                query.kinds[k] = options.transitAspects[k] != 0;
        } else {
            // Only the named kinds are switched on; the others keep the value TransitQuery starts
            // with.
            for (int k : ReadList("--aspects", in->aspects, kKindKeys, 5, 1)) query.kinds[k] = true;
        }
        // Natal targets are the points whose pointAspected switch is nonzero.
        for (int p = 1; p <= kPointCount; ++p)
            if (options.pointAspected[p] != 0) query.natal.push_back(p);
        // in->orb is used only when --orb was given, so its initial kDefaultTransitOrb never
        // reaches the search; otherwise the workspace orb applies.
        query.orb = orbOption->count() > 0 ? in->orb : options.side.transitOrb;
        const EphemerisChoice& choice = options.side.ephemeris;
        const std::vector<TransitEvent> events =
            SearchTransits(*MakePositionSource(natal, choice), natal, query);

        if (!in->json) {
            PrintingSink out;
            TransitsReport(
                out, {natal, place, in->months, events, std::string(EphemerisTitle(choice.kind))},
                options, CountryNamesFromTable(options));
            return;
        }
        // The texts are loaded only on the JSON path.
        SecondChartTexts texts(TextsBase(options, kTransitTexts), natal);
        Json list = Json::array();
        for (const TransitEvent& e : events) {
            Json item;
            item["ut"] = MinuteText(e.utMinute);
            // Local time uses the shift of the place chart, not the natal shift.
            item["local"] = MinuteText(UtToLocalMinute(e.utMinute, place.timeShift));
            item["transiting"] = e.transiting;
            item["natal"] = e.natal;
            item["kind"] = e.kind;
            item["event"] = TransitMomentName(e.moment);
            item["longitude"] = e.longitude;
            item["retrograde"] = e.retrograde;
            // Only the exact moment of a transit carries a paragraph; the other moments get null.
            item["text"] = e.moment == TransitMoment::Exact
                               ? TextJson(texts, TransitKey(e.transiting, e.natal, e.kind))
                               : Json(nullptr);
            list.push_back(std::move(item));
        }
        PrintJson(Json{{"events", std::move(list)}});
    });
}

void AddCompare(CLI::App& app, CliSession& session) {
    struct Input {
        ChartInput chart;
        SecondChartOptions second;
        bool json{false};
    };
    auto in = std::make_shared<Input>();
    CLI::App* command = app.add_subcommand(
        "compare",
        "Aspects between the chart and a chart of the file (--to-chart) or a day "
        "(--to-date)");
    AddChartInputOptions(*command, in->chart);
    AddSecondChartOptions(*command, in->second, true, true);
    command->add_flag("--json", in->json, "Print {\"aspects\": [...], \"totals\": {...}}");
    command->callback([in, &session] {
        const Options options = OptionsForInput(in->chart, session.options());
        const ChartRecord first = ChartFromInputs(in->chart, options).record;
        const bool stored = !in->second.chart.empty();
        // Exactly one source is required. With both given, stored is true and the date is not
        // empty; with neither, both sides are false. Either way the two sides are equal and the
        // command throws.
        if (stored == !in->second.date.empty())
            throw UsageError("compare needs either --to-chart or --to-date");
        ChartRecord second;
        if (stored) {
            second = StoredChart(in->second.chart, options);
        } else {
            second = MovedChart(first, in->second, options);
        }
        // Computed here for both kinds of second chart, before the report or the JSON is made.
        ComputeChart(second, options.side.ephemeris);
        if (!in->json) {
            PrintingSink out;
            if (stored)
                CompareTwoChartsReport(out, first, second, options);
            else
                ComparisonReport(out, first, second, "Compare to day", kCompareToDayTexts, options,
                                 CountryNamesFromTable(options));
            return;
        }
        const CrossAspectList aspects = FindCrossAspects(first, second, AspectSettingsOf(options));
        SecondChartTexts texts(
            TextsBase(options, stored ? kCompareTwoChartsTexts : kCompareToDayTexts), first);
        // The aspects list first's point before second's. A stored chart uses ComparisonKey in
        // that order. A day reverses it into TransitKey, so the day's point comes first, as
        // MovingKey does for moving charts.
        Json list = stored ? CrossAspectsJson(aspects, texts,
                                              [](const CrossAspect& a) {
                                                  return ComparisonKey(a.first, a.second, a.kind);
                                              })
                           : CrossAspectsJson(aspects, texts, [](const CrossAspect& a) {
                                 return TransitKey(a.second, a.first, a.kind);
                             });
        PrintJson(Json{{"aspects", std::move(list)}, {"totals", TotalsJson(TotalsOf(aspects))}});
    });
}

void AddCompareFile(CLI::App& app, CliSession& session) {
    struct Input {
        ChartInput chart;
        std::string sex{"both"};
        CompareFileInput filters;
        bool json{false};
    };
    auto in = std::make_shared<Input>();
    CLI::App* command = app.add_subcommand(
        "compare-file", "Charts of the chart file ranked by their aspects to the chart");
    AddChartInputOptions(*command, in->chart);
    // Here --sex selects the charts compared; the chart's own sex plays no part.
    command->remove_option(command->get_option("--sex"));
    // Replaces the option removed above with a filter over the compared charts, limited to m, f or
    // both.
    command->add_option("--sex", in->sex, "Charts compared: m, f or both (default both)")
        ->check(CLI::IsMember({"m", "f", "both"}));
    command->add_option("--age-min", in->filters.ageMinimum, "Youngest age (default 0)")
        ->check(CLI::Range(0, 999));
    command->add_option("--age-max", in->filters.ageMaximum, "Oldest age (default 99)")
        ->check(CLI::Range(0, 999));
    command
        ->add_option("--positive", in->filters.pointsPositive, "Least positive total (default 800)")
        ->check(CLI::Range(0, 1500));
    command
        ->add_option("--negative", in->filters.pointsNegative,
                     "Largest negative total in magnitude (default 400)")
        ->check(CLI::Range(0, 800));
    command
        ->add_option("--difference", in->filters.positiveNegative,
                     "Least positive less negative (default 600)")
        ->check(CLI::Range(0, 1500));
    command->add_flag("--json", in->json, "Print {\"matches\": [...]}");
    command->callback([in, &session] {
        const Options options = OptionsForInput(in->chart, session.options());
        const ChartRecord chart = ChartFromInputs(in->chart, options).record;
        // Anything other than "m" or "f" means both; the check above allows only "both" besides
        // those.
        in->filters.sex = in->sex == "m"   ? SexSelection::Man
                          : in->sex == "f" ? SexSelection::Woman
                                           : SexSelection::Both;
        ChartFile file(FieldText(options.chartFileName), DateOrderOf(options));
        std::vector<ChartRecord> charts;
        charts.reserve(static_cast<std::size_t>(file.Count()));
        // Every chart of the file is read into memory before any comparison.
        for (int i = 0; i < file.Count(); ++i) charts.push_back(file.ReadChart(i));
        DateTimeBlock today;
        // Today's date from the system clock is passed with the filters, which include age limits.
        FillFromClock(today, SystemLocalTime);
        const std::vector<CompareMatch> matches = CompareToCharts(
            chart, charts, in->filters, today, AspectSettingsOf(options), options.side.ephemeris);
        if (!in->json) {
            PrintingSink out;
            CompareFileReport(out, matches, options);
            return;
        }
        Json list = Json::array();
        for (const CompareMatch& m : matches) {
            // Names are stored as CP-1252 and converted to UTF-8 for JSON.
            list.push_back(Json{{"index", m.index},
                                {"name", Cp1252ToUtf8(m.name)},
                                {"firstName", Cp1252ToUtf8(m.firstName)},
                                {"age", m.age},
                                {"positive", m.positive},
                                {"negative", m.negative},
                                {"difference", m.difference}});
        }
        PrintJson(Json{{"matches", std::move(list)}});
    });
}

void AddReturn(CLI::App& app, CliSession& session) {
    struct Input {
        ChartInput chart;
        SecondChartOptions place;
        int age{0};
        bool json{false};
    };
    auto in = std::make_shared<Input>();
    CLI::App* command =
        app.add_subcommand("return", "The solar return of an age and its aspects to the chart");
    AddChartInputOptions(*command, in->chart);
    AddSecondChartOptions(*command, in->place, false, false);
    command->add_option("--age", in->age, "Age in years")->required()->check(CLI::Range(0, 999));
    command->add_flag("--json", in->json, "Print {\"ut\", \"chart\", \"aspects\", \"totals\"}");
    command->callback([in, &session] {
        const Options options = OptionsForInput(in->chart, session.options());
        const ChartRecord natal = ChartFromInputs(in->chart, options).record;
        // The time shift of the return's place, taken on the birthday of that year.
        SecondChartOptions where = in->place;
        // The year is the birth year plus the age, and the day is clamped to that month's length.
        // A chart born on 29 February 2000 with age 1 gives "2001-2-28". The date text is not
        // zero-padded.
        const int year = natal.birthTime.year + in->age;
        where.date = std::to_string(year) + "-" + std::to_string(natal.birthTime.month) + "-" +
                     std::to_string(std::min<int>(natal.birthTime.day,
                                                  MonthLength(year, natal.birthTime.month)));
        ChartRecord solar = MovedChart(natal, where, options);
        // With neither a place nor a shift given, the return uses the natal chart's time shift.
        if (!PlaceGiven(in->place) && in->place.shift.empty()) solar.timeShift = natal.timeShift;
        const std::optional<DateTimeBlock> moment =
            SolarReturnMoment(natal, in->age, solar.timeShift, options.side.ephemeris);
        if (!moment) throw std::runtime_error("no solar return can be found for this chart");
        // The shift is looked up automatically only when --shift was not given.
        SetMomentAtOwnShift(solar, *moment, in->place.shift.empty(), options);
        NameSecondChart(solar, "Solar revolution", natal);
        // Positions are computed only after the moment is set, so they belong to the return
        // moment.
        ComputeChart(solar, options.side.ephemeris);
        if (!in->json) {
            PrintingSink out;
            SolarRevolutionReport(out, natal, solar, in->age, options,
                                  CountryNamesFromTable(options));
            return;
        }
        // The return chart comes first, so MovingKey puts the return's point first in each key.
        const CrossAspectList aspects = FindCrossAspects(solar, natal, AspectSettingsOf(options));
        SecondChartTexts texts(TextsBase(options, kCompareSolarRevolutionTexts), natal);
        PrintJson(Json{{"ut", UtText(solar)},
                       {"chart", ChartJson(solar)},
                       {"aspects", CrossAspectsJson(aspects, texts, MovingKey)},
                       {"totals", TotalsJson(TotalsOf(aspects))}});
    });
}

void AddProgression(CLI::App& app, CliSession& session) {
    struct Input {
        ChartInput chart;
        SecondChartOptions moment;
        bool json{false};
    };
    auto in = std::make_shared<Input>();
    CLI::App* command = app.add_subcommand(
        "progression", "The secondary progression to a date and its aspects to the chart");
    AddChartInputOptions(*command, in->chart);
    AddSecondChartOptions(*command, in->moment, false, true);
    command->callback([in, &session] {
        // --to-date is checked here instead of being marked required on the option.
        if (in->moment.date.empty()) throw UsageError("--to-date is required");
        const Options options = OptionsForInput(in->chart, session.options());
        const ChartRecord natal = ChartFromInputs(in->chart, options).record;
        ChartRecord progressed = MovedChart(natal, in->moment, options);
        const std::optional<DateTimeBlock> moment =
            ProgressedMoment(natal, progressed.birthTime, progressed.timeShift);
        if (!moment) throw std::runtime_error("no progressed moment can be found for this chart");
        SetMomentAtOwnShift(progressed, *moment, in->moment.shift.empty(), options);
        NameSecondChart(progressed, "Progression", natal);
        ComputeChart(progressed, options.side.ephemeris);
        if (!in->json) {
            PrintingSink out;
            ComparisonReport(out, natal, progressed, "Progression", kCompareProgressionTexts,
                             options, CountryNamesFromTable(options));
            return;
        }
        const CrossAspectList aspects =
            FindCrossAspects(progressed, natal, AspectSettingsOf(options));
        SecondChartTexts texts(TextsBase(options, kCompareProgressionTexts), natal);
        PrintJson(Json{{"ut", UtText(progressed)},
                       {"chart", ChartJson(progressed)},
                       {"aspects", CrossAspectsJson(aspects, texts, MovingKey)},
                       {"totals", TotalsJson(TotalsOf(aspects))}});
    });
    // Adding the flag after the callback still works, since CLI11 parses every option before it
    // calls the callback.
    command->add_flag("--json", in->json, "Print {\"ut\", \"chart\", \"aspects\", \"totals\"}");
}

void AddPrevisions(CLI::App& app, CliSession& session) {
    struct Input {
        ChartInput chart;
        SecondChartOptions place;
        std::string from;
        std::string fromTime{"00:00"};
        std::string step;
        int steps{12};
        bool json{false};
    };
    auto in = std::make_shared<Input>();
    CLI::App* command = app.add_subcommand(
        "previsions", "The aspects of the moving chart to the chart at moments a step apart");
    AddChartInputOptions(*command, in->chart);
    AddSecondChartOptions(*command, in->place, false, false);
    command->add_option("--from", in->from, "First date, YYYY-MM-DD")->required();
    command->add_option("--from-time", in->fromTime, "First time, HH:MM (default 00:00)");
    command->add_option("--step", in->step, "Step in days.hours, DD.HH")->required();
    command->add_option("--steps", in->steps, "Number of steps, 2..99")->check(CLI::Range(2, 99));
    command->add_flag("--json", in->json, "Print {\"steps\": [...]}");
    command->callback([in, &session] {
        const Options options = OptionsForInput(in->chart, session.options());
        const ChartRecord natal = ChartFromInputs(in->chart, options).record;
        // The step is read as a number. StepMinutes gives no value for a step it cannot use, and
        // the message then asks for DD.HH with HH below 24.
        const double step = ReadNumberOption("--step", in->step);
        if (!StepMinutes(step))
            throw UsageError("--step: expected DD.HH with HH below 24: '" + in->step + "'");
        SecondChartOptions where = in->place;
        where.date = in->from;
        where.time = in->fromTime;
        const ChartRecord moving = MovedChart(natal, where, options);
        const auto steps = ComputePrevisions(natal, moving, step, in->steps,
                                             AspectSettingsOf(options), options.side.ephemeris);
        // An empty result means a step moment fell outside the calendar.
        if (!steps) throw std::runtime_error("the previsions leave the calendar");
        if (!in->json) {
            PrintingSink out;
            PrevisionsReport(out, natal, *steps, options, CountryNamesFromTable(options));
            return;
        }
        // Previsions take their paragraphs from the compare-to-day texts.
        SecondChartTexts texts(TextsBase(options, kCompareToDayTexts), natal);
        Json list = Json::array();
        for (const PrevisionStep& s : *steps) {
            list.push_back(Json{{"ut", UtText(s.chart)},
                                {"aspects", CrossAspectsJson(s.aspects, texts, MovingKey)},
                                {"totals", TotalsJson(s.totals)}});
        }
        PrintJson(Json{{"steps", std::move(list)}});
    });
}

void AddMidPoints(CLI::App& app, CliSession& session) {
    struct Input {
        ChartInput chart;
        bool json{false};
    };
    auto in = std::make_shared<Input>();
    CLI::App* command = app.add_subcommand(
        "midpoints", "The mid-points of the points used in aspects, with the points near them");
    AddChartInputOptions(*command, in->chart);
    command->add_flag("--json", in->json, "Print {\"midpoints\": [...]}");
    command->callback([in, &session] {
        const Options options = OptionsForInput(in->chart, session.options());
        const ChartRecord chart = ChartFromInputs(in->chart, options).record;
        // The mid-points are taken over the points chosen by the aspect settings.
        const std::vector<MidPoint> mids = ComputeMidPoints(chart, AspectSettingsOf(options));
        if (!in->json) {
            PrintingSink out;
            MidPointsReport(out, chart, mids, options, CountryNamesFromTable(options));
            return;
        }
        Json list = Json::array();
        for (const MidPoint& m : mids) {
            list.push_back(Json{{"first", m.first},
                                {"second", m.second},
                                {"longitude", m.longitude},
                                {"near", m.near}});
        }
        PrintJson(Json{{"midpoints", std::move(list)}});
    });
}

}  // namespace

// Every callback holds session by reference, so the session must outlive the parsing and running
// of these commands.
void AddSecondChartCommands(CLI::App& app, CliSession& session) {
    AddTransits(app, session);
    AddCompare(app, session);
    AddCompareFile(app, session);
    AddReturn(app, session);
    AddProgression(app, session);
    AddPrevisions(app, session);
    AddMidPoints(app, session);
}

}  // namespace velmora
