#pragma once

#include <QMainWindow>
#include <map>
#include <memory>

#include "app/AppServices.h"
#include "app/ChartWindowHost.h"
#include "graphics/ui/GraphicWindowHost.h"
#include "settings/Options.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace velmora {

class ChartFile;
class ChartTextWindow;
class CommandTarget;
class Printer;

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
    QMdiArea* mdiArea() const { return mdiArea_; }
    ChartTextWindow* activeChartWindow() const;
    bool hasChartFile() const { return chartFile_ != nullptr; }

    // ChartWindowHost
    Options& options() override { return options_; }
    int dateOrder() const override { return dateOrder_; }
    ChartFile& chartFile() override;
    bool EditChart(ChartRecord& record, QWidget* parent) override;
    void ComputeChart(ChartRecord& record) override;
    ChartSections& sections() override { return *services_.sections; }
    void OpenChartWindow(ChartWindowKind kind, const ChartRecord& record, bool saved) override;
    std::optional<QString> ChooseExportFile(const QString& proposed, const QString& extension,
                                            QWidget* parent) override;
    SecondChartServices secondChartServices() override;

    // GraphicWindowHost (options() and dateOrder() above serve both)
    void ShowGraphicWindow(GraphicWindow* window) override;
    std::optional<QString> ChooseGraphicExportFile(const QString& proposed,
                                                   QWidget* parent) override;

    Printer* printer() override { return printer_.get(); }
    std::function<std::string(int countryCode)> countryNames() override;

    // The commands of this window.
    void NewChart();
    int LoadChart();  // the chosen index position, -1 when cancelled
    void DeleteChart();
    void ChooseChartFile();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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
    CommandTarget* activeTarget() const;
    ChartDialogServices DialogServices() const;
    // The localities browser on the current data folder, for every locality field.
    LocalityChooser LocalityBrowserChooser() const;

    AppServices services_;
    Options options_;
    int dateOrder_{kMonthFirst};
    std::unique_ptr<ChartFile> chartFile_;
    std::unique_ptr<Printer> printer_;
    QMdiArea* mdiArea_{nullptr};
    QMenu* windowMenu_{nullptr};
    std::map<int, QAction*> actions_;
    bool closing_{false};
};

}  // namespace velmora
