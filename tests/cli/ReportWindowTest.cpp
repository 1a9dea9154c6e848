// The report command prints what a chart window of the desktop program holds for the same chart.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "CliRun.h"
#include "app/ChartTextWindow.h"
#include "app/ChartWindowHost.h"
#include "cli/ChartInput.h"
#include "cli/WindowLines.h"
#include "engine/ChartEngine.h"
#include "engine/text/TextUtil.h"
#include "reports/ReportSections.h"
#include "settings/Options.h"

namespace velmora {
namespace {

// The program's side of a chart window, with the program's report sections.
class Host : public ChartWindowHost {
public:
    // Keeps its own copy of the options, so the window may change it without touching the test's.
    explicit Host(const Options& options) : options_(options) {}
    Options& options() override { return options_; }
    // A dateOrder of 1 means day first; every other value means month first.
    int dateOrder() const override { return options_.dateOrder == 1 ? kDayFirst : kMonthFirst; }
    // Any use of a chart file by the window throws and so fails the test.
    ChartFile& chartFile() override { throw std::logic_error("no chart file in this test"); }
    bool EditChart(ChartRecord&, QWidget*) override { return false; }
    // Qualified so that it calls the engine's free function rather than this method.
    void ComputeChart(ChartRecord& record) override { velmora::ComputeChart(record); }
    ChartSections& sections() override { return sections_; }
    void OpenChartWindow(ChartWindowKind, const ChartRecord&, bool) override {}
    std::optional<QString> ChooseExportFile(const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }

private:
    Options options_;
    ReportSections sections_;
};

// One QApplication for the whole process, made on the first call; the static argc and argv outlive
// it, and the offscreen platform is chosen unless one is already set, so no display is needed.
QApplication& Application() {
    static int argc = 1;
    static char name[] = "test_cli";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// Lines the model holds as empty optionals are compared as empty strings.
std::vector<std::string> WindowLines(ChartWindowKind kind, const ChartRecord& record, Host& host) {
    ChartTextWindow window(kind, record, host);
    window.SetUp();
    std::vector<std::string> lines;
    for (const auto& line : window.model().lines()) lines.push_back(line.value_or(""));
    return lines;
}

TEST(ReportWindowTest, ReportLinesAreTheChartWindowsLines) {
    Application();
    // The analysis texts are read (and indexed) in the current directory, as in a workspace.
    testing::TemporaryFolder workspace;
    std::filesystem::copy_file(std::filesystem::path(VELMORA_DATA_DIR) / "analyse.ENG",
                               workspace.path() / "analyse.ENG");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(workspace.path());

    Options options;
    SetDefaults(options, VELMORA_DATA_DIR);
    // Both date orders are tried because the windows print dates in that order.
    for (const int dateOrder : {0, 1}) {
        options.dateOrder = static_cast<uint8_t>(dateOrder);
        Host host(options);
        for (const char* name : {"Smith", ""}) {  // an unnamed chart is named by the window
            ChartInput input;
            input.name = name;
            input.date = "1990-06-15";
            input.time = "14:30";
            input.place = "Seattle";
            const ChartRecord record = ChartFromInputs(input, options).record;
            const struct {
                ChartWindowKind window;
                ReportKind report;
            } kinds[] = {{ChartWindowKind::Chart, ReportKind::kListing},
                         {ChartWindowKind::Aspects, ReportKind::kAspects},
                         {ChartWindowKind::FictivePoints, ReportKind::kFictive},
                         {ChartWindowKind::Analysis, ReportKind::kAnalysis}};
            for (const auto& kind : kinds) {
                const std::vector<std::string> window = WindowLines(kind.window, record, host);
                // The report lines must equal the window's exactly; a failure names the report
                // kind's number, the chart name and the date order.
                EXPECT_EQ(ChartWindowLines(kind.report, record, options), window)
                    << static_cast<int>(kind.report) << " '" << name << "' " << dateOrder;
                const std::vector<std::string> header =
                    ChartWindowLines(ReportKind::kHeader, record, options);
                // The header lines must be a strict prefix of every window's lines.
                ASSERT_LT(header.size(), window.size());
                EXPECT_TRUE(std::equal(header.begin(), header.end(), window.begin()));
            }
        }
    }
    std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace velmora
