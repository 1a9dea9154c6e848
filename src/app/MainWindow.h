#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/ChartWindowHost.h"
#include "graphics/ui/GraphicWindowHost.h"
#include "settings/Options.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace velmora {

class ChartFile;
class ChartTextWindow;
class CommandTarget;
class Printer;
class StartHint;

// The frame window of the program: the main menu built from the command table, the chart
// windows in a multiple-document area, the current settings and the chart file. A command
// goes to the active child window when it handles it, else to this window.
class MainWindow : public QMainWindow, public ChartWindowHost, public GraphicWindowHost {
    Q_OBJECT

public:
    explicit MainWindow(AppServices services = DefaultServices(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Loads the settings from the options file, takes their date order and opens the chart
    // file. Runs once the window is on the screen.
    void Start();

    // Offers the command to the active child, then handles it here. File errors end the
    // command with the file-error message; the program goes on.
    void Dispatch(int id);

    QAction* action(int id) const;
    // Shows the window where it was left at the last exit, else maximised.
    void ShowAtRememberedPlace();
    QMdiArea* mdiArea() const { return mdiArea_; }
    ChartTextWindow* activeChartWindow() const;
    bool hasChartFile() const { return chartFile_ != nullptr; }

    // ChartWindowHost
    Options& options() override { return options_; }
    int dateOrder() const override { return DateOrderOf(options_); }
    ChartFile& chartFile() override;
    bool EditChart(ChartRecord& record, QWidget* parent) override;
    void ComputeChart(ChartRecord& record) override;
    ChartSections& sections() override { return *services_.sections; }
    void OpenChartWindow(ChartWindowKind kind, const ChartRecord& record, bool saved) override;
    void OpenReportWindow(const ChartRecord& record,
                          const std::vector<std::string>& lines) override;
    void OpenChildWindow(QWidget* window) override;
    void OpenSecondChartWindow(const ChartRecord& first, const ChartRecord& second,
                               const std::vector<std::string>& lines) override;
    std::optional<QString> ChooseExportFile(const QString& proposed, const QString& extension,
                                            QWidget* parent) override;
    SecondChartServices secondChartServices() override;

    // GraphicWindowHost (options() and dateOrder() above serve both)
    void ShowGraphicWindow(GraphicWindow* window) override;
    std::optional<QString> ChooseGraphicExportFile(const QString& proposed,
                                                   QWidget* parent) override;

    Printer* printer() override { return printer_.get(); }
    std::chrono::local_seconds LocalNow() const override;
    std::chrono::sys_seconds UtcNow() const override;
    std::function<std::string(int countryCode)> countryNames() override;
    void ShowStatus(const QString& text) override;

    // The commands of this window.
    void NewChart();
    int LoadChart();  // the chosen index position, -1 when cancelled
    void DeleteChart();
    void ChooseChartFile();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // `first`, when given, is the chart the window's second chart was made from.
    void OpenTextWindow(ChartWindowKind kind, const ChartRecord& record, bool saved,
                        const std::vector<std::string>& report, const ChartRecord* first);
    void createActions();
    void createMenus();
    void UpdateMenus();
    void UpdateWindowMenu();
    void HandleHere(int id);
    void OpenChartFile();
    void OptionsCycle(int id);
    void OptionsDialogCycle(int id);
    // The side file beside the options file: the ephemeris, the node, the further house
    // system and the transit orb.
    std::string SideSettingsPath() const;
    void LoadSideSettingsFile();
    // Every open chart computed again with the current ephemeris.
    void RecomputeOpenCharts();
    void ChooseFont();
    void AboutBox();
    void ArrangeIcons();
    // The child window in a sub-window of its own, sized for its content, shown and active.
    void ShowChild(QMdiSubWindow* sub, QWidget* window);
    // After OK in an options dialog the open windows take the new settings.
    void ApplyOptionsToWindows(const Options& before);
    // The chart file named in the status bar and in the start hint.
    void ShowChartFileInUse();
    bool ConfirmNewChartFile(const std::string& stem);
    CommandTarget* activeTarget() const;
    ChartDialogServices DialogServices() const;
    // The localities browser on the current data folder, for every locality field.
    LocalityChooser LocalityBrowserChooser() const;

    AppServices services_;
    Options options_;
    std::unique_ptr<ChartFile> chartFile_;
    bool optionsUnreadable_{false};  // "options.cfg" could not be read at start: left alone
    std::unique_ptr<Printer> printer_;
    QMdiArea* mdiArea_{nullptr};
    QMenu* windowMenu_{nullptr};
    std::map<int, QAction*> actions_;
    bool closing_{false};
    QPointer<StartHint> startHint_;
    QLabel* chartFileLabel_{nullptr};
};

}  // namespace velmora
