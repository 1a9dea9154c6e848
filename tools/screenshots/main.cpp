// velmora-screenshots FOLDER: opens the program's main windows, dialogs and graphs on fixed
// charts and writes a PNG of each into FOLDER, for looking at after a change to the screens.
// It runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, in a temporary
// workspace seeded with the source tree's tables, and with a fixed clock.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ModalFiller.h"
#include "ShotFolder.h"
#include "app/ChartTextWindow.h"
#include "app/MainWindow.h"
#include "charts/ui/ChartDialog.h"
#include "engine/ChartEngine.h"
#include "engine/text/FixedText.h"
#include "settings/OptionsFile.h"
#include "settings/ui/OrbsDialog.h"
#include "ui/CommandIds.h"

namespace velmora::screenshots {
namespace {

using Problems = std::vector<std::string>;

constexpr QSize kFrameSize(1280, 860);

// The program's services with a fixed present: 15 June 1990, 14:30:12 local, 16:30:12 UT,
// so that every run draws the same pictures.
AppServices FixedClockServices() {
    AppServices services = DefaultServices();
    services.clock = [] {
        using namespace std::chrono;
        return local_days{year{1990} / June / 15} + hours{14} + minutes{30} + seconds{12};
    };
    services.secondChart.now = [] {
        using namespace std::chrono;
        return sys_days{year{1990} / June / 15} + hours{16} + minutes{30} + seconds{12};
    };
    return services;
}

std::unique_ptr<MainWindow> StartMainWindow() {
    auto window = std::make_unique<MainWindow>(FixedClockServices());
    window->resize(kFrameSize);
    window->show();
    window->Start();
    Settle(50);
    return window;
}

// Runs a command whose dialogs `steps` fill in.
void DispatchFilled(MainWindow& window, int id, std::vector<ModalFiller::Step> steps,
                    Problems& problems) {
    ModalFiller filler(std::move(steps));
    window.Dispatch(id);
    for (const std::string& problem : filler.problems()) {
        problems.push_back("command " + std::to_string(id) + ": " + problem);
    }
}

// A field the dialog no longer has is left alone; the dialog then refuses OK and the filler
// reports it.
void SetField(QWidget* dialog, const char* id, const char* text) {
    if (auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(id))) {
        field->setText(QString::fromLatin1(text));
    }
}

void ClickOk(QWidget* dialog) { ClickLater(dialog->findChild<QPushButton*>(QStringLiteral("1"))); }

void MaximizeActiveChild(MainWindow& window) {
    if (QMdiSubWindow* sub = window.mdiArea()->activeSubWindow()) sub->showMaximized();
}

// Seattle at a shift of 7 hours, computed.
ChartRecord SeattleChart(DateTimeBlock time, const char* name, const char* firstName) {
    ChartRecord record;
    SetFieldText(record.name, name);
    SetFieldText(record.firstName, firstName);
    record.birthTime = time;
    record.timeShift = 7.0;
    record.longitude = 122.20;
    record.latitude = 47.37;
    ComputeChart(record);
    return record;
}

// A chart typed into the New dialog with its aspects beside it, the dialog over them, the
// wheel, and the orbs dialog over the wheel.
void ChartScenes(ShotFolder& shots, Problems& problems) {
    std::unique_ptr<MainWindow> window = StartMainWindow();
    DispatchFilled(*window, cmd::kNew,
                   {{"NEWCHART",
                     [](QWidget* dialog) {
                         SetField(dialog, "101", "Smith");
                         SetField(dialog, "102", "Ann");
                         SetField(dialog, "112", "25/12/1980");
                         SetField(dialog, "113", "9.05");
                         SetField(dialog, "114", "8.00");
                         ClickOk(dialog);
                     }}},
                   problems);
    ChartTextWindow* chart = window->activeChartWindow();
    if (chart == nullptr) {
        problems.push_back("the New dialog opened no chart window");
        return;
    }
    window->Dispatch(cmd::kNewAspectsWindow);
    window->mdiArea()->tileSubWindows();
    shots.Save(QStringLiteral("main-chart-aspects.png"), *window);

    // The dialog as F4 shows it for that chart, here without its modal loop.
    ChartDialog dialog(chart->record(), window->dateOrder(), ChartDialogServices{}, window.get());
    dialog.show();
    shots.Save(QStringLiteral("new-chart-dialog.png"), *window, &dialog);
    dialog.hide();

    window->mdiArea()->setActiveSubWindow(window->mdiArea()->subWindowList().first());
    window->Dispatch(cmd::kDaisyWheel);
    window->mdiArea()->tileSubWindows();
    shots.Save(QStringLiteral("main-wheel.png"), *window);
    OrbsDialog orbs(window->options(), window.get());
    orbs.show();
    shots.Save(QStringLiteral("orbs-dialog.png"), *window, &orbs);
}

// The graphs of two charts: the bi-wheel, the wheels side by side, the transits line graph
// and the previsions, each maximized in the frame.
void SecondChartScenes(ShotFolder& shots, Problems& problems) {
    std::unique_ptr<MainWindow> window = StartMainWindow();
    const ChartRecord natal = SeattleChart({1990, 6, 15, 14, 30, 0}, "Doe", "Jane");
    const ChartRecord transits = SeattleChart({2026, 12, 13, 12, 0, 0}, "Transits", "Doe Jane");

    window->OpenSecondChartWindow(natal, transits, {});
    window->Dispatch(cmd::kDaisyWheel);
    MaximizeActiveChild(*window);
    shots.Save(QStringLiteral("biwheel.png"), *window);

    window->OpenSecondChartWindow(natal, SeattleChart({1988, 3, 2, 8, 15, 0}, "Roe", "John"), {});
    window->Dispatch(cmd::kSideBySide);
    MaximizeActiveChild(*window);
    shots.Save(QStringLiteral("side-by-side.png"), *window);

    window->OpenChartWindow(ChartWindowKind::Chart, natal, true);
    DispatchFilled(*window, cmd::kTransitsLineGraph,
                   {{"TRANSITSLINE",
                     [](QWidget* dialog) {
                         SetField(dialog, "201", "1/1/2026");
                         SetField(dialog, "203", "18.25");
                         ClickOk(dialog);
                     }}},
                   problems);
    MaximizeActiveChild(*window);
    shots.Save(QStringLiteral("transits-line-graph.png"), *window);

    window->OpenChartWindow(ChartWindowKind::Chart, natal, true);
    DispatchFilled(*window, cmd::kPrevisions, {{"PREVISIONS", ClickOk}}, problems);
    MaximizeActiveChild(*window);
    shots.Save(QStringLiteral("previsions.png"), *window);
}

// Options with the source tree's tables and day-first dates, in the current folder.
void WriteOptions() {
    Options options;
    SetDefaults(options, VELMORA_DATA_DIR);
    options.dateOrder = 1;
    OptionsFile(options).Save();
}

int Run(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "velmora-screenshots: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    const QString target = QDir(folder).absolutePath();
    QTemporaryDir workspace;
    if (!workspace.isValid() || !QDir::setCurrent(workspace.path())) {
        std::fprintf(stderr, "velmora-screenshots: no temporary workspace\n");
        return 1;
    }
    Problems problems;
    ShotFolder shots{QDir(target)};
    try {
        WriteOptions();
        ChartScenes(shots, problems);
        SecondChartScenes(shots, problems);
    } catch (const std::exception& error) {
        problems.push_back(error.what());
    }
    for (const std::string& path : shots.written()) std::printf("%s\n", path.c_str());
    problems.insert(problems.end(), shots.failures().begin(), shots.failures().end());
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "velmora-screenshots: %s\n", problem.c_str());
    }
    return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace velmora::screenshots

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-screenshots FOLDER\n");
        return 2;
    }
    return velmora::screenshots::Run(QString::fromLocal8Bit(argv[1]));
}
