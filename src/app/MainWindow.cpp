/*
 * Runs the program's frame: an MDI area of chart, report and graphic child windows under a menu
 * bar built from the command table. Every menu item and accelerator goes through Dispatch, which
 * offers the command first to the active child through CommandTarget::StateOf and otherwise runs
 * it in HandleHere; UpdateMenus uses the same split to enable the items. options_ is read at call
 * time by the lambdas made in DialogServices, so they follow later changes of the data folder.
 * Start loads the options file, then the side settings, then the chart file; closeEvent closes the
 * children before saving the options.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <filesystem>

#include "app/ChartExchangeCommands.h"
#include "app/ChartTextWindow.h"
#include "app/ChildWindowSizes.h"
#include "app/FrameKeys.h"
#include "app/HelpMenuKeeper.h"
#include "app/HelpViewer.h"
#include "app/StartHint.h"
#include "app/WindowPlacement.h"
#include "charts/ChartFile.h"
#include "charts/ChartListEntry.h"
#include "charts/ui/ChartChooser.h"
#include "charts/ui/ChartDialog.h"
#include "engine/text/FileError.h"
#include "engine/text/TextUtil.h"
#include "engine/text/ui/FileErrorBox.h"
#include "engine/text/ui/ScreenFit.h"
#include "graphics/ui/GraphCommands.h"
#include "graphics/ui/GraphicWindow.h"
#include "places/AutoTimeShift.h"
#include "places/CityTable.h"
#include "places/CountryTable.h"
#include "places/LocalitySearch.h"
#include "places/ui/LocalitiesBrowser.h"
#include "platform/AnsiText.h"
#include "platform/Printer.h"
#include "settings/HelpPages.h"
#include "settings/OptionsFile.h"
#include "settings/SideSettings.h"
#include "settings/ui/OptionsDialogs.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/HelpRequest.h"
#include "ui/TextFont.h"

namespace velmora {

namespace {

QString Text(std::string_view text) {
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr std::size_t kChartFileExtensionLength = 4;  // ".40e"
// The chart dialog's locality completion offers at most this many names.
constexpr int kOfferedLocalityNames = 12;

}  // namespace

MainWindow::MainWindow(AppServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      printer_(std::make_unique<Printer>()),
      mdiArea_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("VelmoMainWindow"));
    setWindowTitle(QStringLiteral("Velmora Windows 3.4"));
    setCentralWidget(mdiArea_);
    // options_ holds these defaults until Start loads the options file over them.
    SetDefaults(options_);
    // Actions must exist before menus: createMenus looks them up with actions_.at, which throws
    // for a missing id, and KeepMenuKeysOnFrame needs them both placed.
    createActions();
    createMenus();
    KeepMenuKeysOnFrame(*this, actions_);
    AddChildWindowKeys(*this, *mdiArea_);
    FitDialogsToScreen(this);
    startHint_ = new StartHint(mdiArea_);
    chartFileLabel_ = new QLabel(this);
    chartFileLabel_->setObjectName(QStringLiteral("ChartFileInUse"));
    statusBar()->addPermanentWidget(chartFileLabel_);
    // Each change of active child re-evaluates which commands are enabled.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::UpdateMenus);
    // ShowHelp is registered as the help handler here; the destructor clears it again before it
    // closes the help window.
    SetHelpHandler(&ShowHelp);
    // With no child window yet, only Main, Frame and ChildElseMain entries marked available come
    // out enabled.
    UpdateMenus();
}

void MainWindow::ShowAtRememberedPlace() { WindowPlacement().Show(*this); }

MainWindow::~MainWindow() {
    // The chart windows go first, while the actions they update on the way out still exist.
    closing_ = true;
    // Deleting the area deletes every child window. closing_ stops their destroyed handlers from
    // calling UpdateMenus while the frame is being torn down.
    delete mdiArea_;
    mdiArea_ = nullptr;
    SetHelpHandler({});
    HelpViewer::Quit();
}

void MainWindow::createActions() {
    for (const CommandEntry& entry : MainMenuCommands()) {
        auto* action = new QAction(Text(entry.text), this);
        // The numeric id serves as the object name, one per command.
        action->setObjectName(QString::number(entry.id));
        if (!entry.key.empty()) {
            action->setShortcut(QKeySequence(Text(entry.key)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        const int id = entry.id;
        // The id is captured by value, so each action dispatches its own command.
        connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
        actions_[id] = action;
    }
    // Accelerators without a menu item live on the window itself.
    for (const Accelerator& accelerator : ExtraAccelerators()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::number(accelerator.id));
        action->setShortcut(QKeySequence(Text(accelerator.key)));
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = accelerator.id;
        connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
        addAction(action);
        // The extra accelerators go into actions_ too, so UpdateMenus and action() cover them as
        // well.
        actions_[id] = action;
    }
}

void MainWindow::createMenus() {
    // Popups are keyed by title because the command entries refer to them by name. at() throws for
    // an entry that names a popup missing from MainMenuPopups.
    std::map<std::string_view, QMenu*> popups;
    for (std::string_view title : MainMenuPopups()) {
        auto* menu = new QMenu(Text(title), this);
        menu->setObjectName(Text(title));
        popups[title] = menu;
    }
    std::map<std::pair<std::string_view, std::string_view>, QMenu*> submenus;
    for (const CommandEntry& entry : MainMenuCommands()) {
        QMenu* menu = popups.at(entry.popup);
        if (!entry.submenu.empty()) {
            // This is a reference into the map slot: the first entry with a given popup and
            // submenu pair creates the submenu, and later entries reuse it. Submenus with the same
            // name under different popups stay separate.
            QMenu*& submenu = submenus[{entry.popup, entry.submenu}];
            if (submenu == nullptr) submenu = menu->addMenu(Text(entry.submenu));
            menu = submenu;
        }
        menu->addAction(actions_.at(entry.id));
    }
    for (std::string_view title : MainMenuPopups()) {
        // The help menu is left out here; it goes into the corner bar below.
        if (title == "&?") continue;
        menuBar()->addMenu(popups.at(title));
    }
    // "&?" sits at the right end of the menu bar.
    auto* right = new QMenuBar(menuBar());
    right->addMenu(popups.at("&?"));
    menuBar()->setCornerWidget(right, Qt::TopRightCorner);
    // The keeper is parented to the frame in its own constructor, so no pointer to it is kept
    // here.
    new HelpMenuKeeper(*this, *mdiArea_, *popups.at("&?"));

    windowMenu_ = popups.at("&Window");
    // The separator divides the window commands from the list of open windows that
    // UpdateWindowMenu appends after it.
    windowMenu_->addSeparator();
    // The list is rebuilt each time the menu opens, so titles and the check mark match the current
    // windows.
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::UpdateWindowMenu);
}

void MainWindow::UpdateWindowMenu() {
    // The open child windows follow the window commands, as in every multiple-document frame.
    const QList<QAction*> items = windowMenu_->actions();
    for (QAction* item : items) {
        // Only items tagged by the loop below are removed; the command items and the separator
        // stay.
        if (item->property("childWindow").toBool()) {
            windowMenu_->removeAction(item);
            // deleteLater frees the item on a later event-loop turn instead of inside the menu's
            // aboutToShow handling.
            item->deleteLater();
        }
    }
    int number = 1;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        auto* item =
            windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(sub->windowTitle()));
        item->setProperty("childWindow", true);
        item->setCheckable(true);
        item->setChecked(sub == mdiArea_->currentSubWindow());
        connect(item, &QAction::triggered, this,
                [this, sub] { mdiArea_->setActiveSubWindow(sub); });
    }
}

CommandTarget* MainWindow::activeTarget() const {
    QMdiSubWindow* sub = mdiArea_->currentSubWindow();
    if (sub == nullptr) return nullptr;
    // A child widget that is not a CommandTarget yields null, and every command then falls to the
    // frame.
    return dynamic_cast<CommandTarget*>(sub->widget());
}

ChartTextWindow* MainWindow::activeChartWindow() const {
    QMdiSubWindow* sub = mdiArea_->currentSubWindow();
    return sub == nullptr ? nullptr : qobject_cast<ChartTextWindow*>(sub->widget());
}

QAction* MainWindow::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::UpdateMenus() {
    const CommandTarget* target = activeTarget();
    for (const CommandEntry& entry : MainMenuCommands()) {
        bool enabled = false;
        const CommandState childState =
            target != nullptr ? target->StateOf(entry.id) : CommandState::NotHandled;
        // With ChildElseMain, a child answering Grayed disables the item even when the entry is
        // available; NotHandled falls back to the entry's own flag. Main and Frame ignore the
        // child altogether.
        switch (entry.scope) {
            case CommandScope::Main:
            case CommandScope::Frame:
                enabled = entry.available;
                break;
            case CommandScope::Child:
                enabled = childState == CommandState::Enabled;
                break;
            case CommandScope::ChildElseMain:
                enabled = childState == CommandState::NotHandled
                              ? entry.available
                              : childState == CommandState::Enabled;
                break;
            case CommandScope::None:
                enabled = false;
                break;
        }
        actions_.at(entry.id)->setEnabled(enabled);
    }
    for (const Accelerator& accelerator : ExtraAccelerators()) {
        const CommandState state =
            target != nullptr ? target->StateOf(accelerator.id) : CommandState::NotHandled;
        // Extra accelerators act only through a child: with no child, or a NotHandled answer, they
        // are disabled.
        actions_.at(accelerator.id)->setEnabled(state == CommandState::Enabled);
    }
}

void MainWindow::Dispatch(int id) {
    try {
        // There are three outcomes. Enabled runs the command in the child, Grayed stops it, and
        // NotHandled or no child passes it to HandleHere.
        if (CommandTarget* target = activeTarget()) {
            const CommandState state = target->StateOf(id);
            if (state == CommandState::Enabled) {
                target->Command(id);
                return;
            }
            if (state == CommandState::Grayed) return;
        }
        HandleHere(id);
    } catch (const FileError& error) {
        ShowFileError(error, this);
    } catch (const ChartFileFull& full) {
        QMessageBox::warning(this, windowTitle(), FromAnsi(full.what()));
    } catch (const std::exception& failure) {
        // Anything else a damaged file can cause ends this command only.
        QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(failure.what()));
    }
}

void MainWindow::HandleHere(int id) {
    const CommandEntry* entry = FindCommand(id);
    // The table is checked again here, so unknown ids, unavailable commands and child-only or None
    // entries do nothing even if their action fires.
    if (entry == nullptr || !entry->available) return;
    if (entry->scope == CommandScope::Child || entry->scope == CommandScope::None) return;
    switch (id) {
        case cmd::kNew:
            NewChart();
            break;
        case cmd::kLoad:
            LoadChart();
            break;
        case cmd::kDelete:
            DeleteChart();
            break;
        case cmd::kChartFile:
            ChooseChartFile();
            break;
        case cmd::kLocalities:
            // The data folder is taken as the options name it at the moment of the command.
            EditLocalities(this, FieldText(options_.dataDir));
            break;
        case cmd::kImportCharts:
            ImportChartsCommand(chartFile(), options_, services_.chooseImportFile, this);
            break;
        case cmd::kExportCharts:
            ExportChartsCommand(chartFile(), services_.chooseChartsExportFile, this);
            break;
        case cmd::kFont:
            ChooseFont();
            break;
        case cmd::kPrinterSetup:
            printer_->Setup(this);
            break;
        case cmd::kOptionsOpen:
        case cmd::kOptionsSave:
        case cmd::kOptionsSaveAs:
        case cmd::kOptionsReset:
            OptionsCycle(id);
            break;
        case cmd::kQuit:
            close();
            break;
        case cmd::kTile:
            mdiArea_->tileSubWindows();
            break;
        case cmd::kCascade:
            CascadeKeepingSizes(*mdiArea_);
            break;
        case cmd::kArrangeIcons:
            ArrangeIcons();
            break;
        case cmd::kCloseAll:
            mdiArea_->closeAllSubWindows();
            break;
        case cmd::kAbout:
            AboutBox();
            break;
        case cmd::kClock:
            RunClockCommand(*this, CurrentMomentRecord(services_.clock), this);
            break;
        case cmd::kLineGraph:
            RunLineGraphCommand(*this, CurrentMomentRecord(services_.clock), this);
            break;
        case cmd::kHelp:
            ShowHelp(kHelpIndex);
            break;
        default:
            // Any id left over runs only if the options dialogs own it; every other id is ignored.
            if (IsOptionsDialogCommand(id)) OptionsDialogCycle(id);
            break;
    }
}

void MainWindow::Start() {
    // The file object starts from the current options, so after a failed load file.options() still
    // holds usable values.
    OptionsFile file(options_, services_.optionsFileName);
    try {
        file.Load();
        options_ = file.options();
    } catch (const FileError& error) {
        options_ = file.options();
        // Settings the program cannot read are the user's all the same: not written over at
        // the end of this session.
        optionsUnreadable_ = error.place() == OptionsFile::kPlaceLoadRead;
        ShowFileError(error, this);
    }
    // The side settings load after the options file because assigning file.options() above
    // replaced options_ whole, side part included.
    LoadSideSettingsFile();
    try {
        // A failure leaves chartFile_ null; chartFile() tries again when a command needs the file.
        OpenChartFile();
    } catch (const FileError& error) {
        ShowFileError(error, this);
    } catch (const std::exception& failure) {
        // A chart file too large to index is refused; the program runs without it.
        QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(failure.what()));
    }
}

void MainWindow::OpenChartFile() {
    // The old file is closed first. If the constructor below throws, chartFile_ stays null instead
    // of keeping the old file, while the label already shows the new name.
    chartFile_.reset();
    ShowChartFileInUse();
    chartFile_ =
        std::make_unique<ChartFile>(FieldText(options_.chartFileName), DateOrderOf(options_));
}

void MainWindow::ShowChartFileInUse() {
    // The stored name has no extension, so ".40e" is added here for display only.
    const std::filesystem::path path = FieldText(options_.chartFileName) + ".40e";
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    // If absolute() fails, the name is shown as given. lexically_normal drops "." and ".." parts
    // without touching the disk.
    const QString shown = FromAnsi((error ? path : full.lexically_normal()).string());
    chartFileLabel_->setText(QStringLiteral("Chart file: %1").arg(shown));
    if (startHint_) startHint_->SetChartFile(shown);
}

void MainWindow::ShowStatus(const QString& text) {
    constexpr int kStatusMilliseconds = 5000;
    statusBar()->showMessage(text, kStatusMilliseconds);
}

ChartFile& MainWindow::chartFile() {
    // A chart file that could not be opened is tried again by the next command that needs it.
    if (!chartFile_) OpenChartFile();
    return *chartFile_;
}

ChartDialogServices MainWindow::DialogServices() const {
    // This starts from the injected services. Only empty slots get the defaults below, so an
    // injected function always wins.
    ChartDialogServices services = services_.chartDialog;
    // The tables are opened for each lookup, in the data folder the options name then.
    if (!services.countryName) {
        services.countryName = [this](int code) {
            return CountryName(FieldText(options_.dataDir), code);
        };
    }
    if (!services.findTimeShift) {
        services.findTimeShift = [this](const ChartRecord& record) {
            return FindTimeShift(FieldText(options_.dataDir), record);
        };
    }
    if (!services.chooseLocality) services.chooseLocality = LocalityBrowserChooser();
    if (!services.localityNames) {
        services.localityNames = [this](const std::string& text) {
            CityTable table(FieldText(options_.dataDir));
            // A new CityTable is opened on each call.
            return LocalityNamesStartingWith(table, text, kOfferedLocalityNames);
        };
    }
    return services;
}

LocalityChooser MainWindow::LocalityBrowserChooser() const {
    // The localities table of the data folder that the options name at the time of the choice.
    return [this](const std::string& text, ChartRecord& record, QWidget* owner) {
        return ChooseLocalityInBrowser(owner, FieldText(options_.dataDir), text, record);
    };
}

std::function<std::string(int countryCode)> MainWindow::countryNames() {
    // The whole service set is built only to return its country lookup, which is the injected one
    // or the default from DialogServices.
    return DialogServices().countryName;
}

bool MainWindow::EditChart(ChartRecord& record, QWidget* parent) {
    return ChartDialog::EditChart(record, DateOrderOf(options_), DialogServices(), parent);
}

void MainWindow::ComputeChart(ChartRecord& record) {
    // With no compute service, the record is left as it stands.
    if (services_.computeChart) services_.computeChart(record, options_.side.ephemeris);
}

void MainWindow::OpenSecondChartWindow(const ChartRecord& first, const ChartRecord& second,
                                       const std::vector<std::string>& lines) {
    // A second chart opens as a saved Chart window that carries the first chart as its reference.
    OpenTextWindow(ChartWindowKind::Chart, second, true, lines, &first);
}

void MainWindow::OpenChartWindow(ChartWindowKind kind, const ChartRecord& record, bool saved) {
    OpenTextWindow(kind, record, saved, {}, nullptr);
}

void MainWindow::OpenReportWindow(const ChartRecord& record,
                                  const std::vector<std::string>& lines) {
    OpenTextWindow(ChartWindowKind::Chart, record, true, lines, nullptr);
}

void MainWindow::OpenChildWindow(QWidget* window) {
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
    // Closing the sub-window deletes both it and the widget it holds.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, this, [this] {
        // While the frame is closing, its actions may already be gone, so the menus are not
        // touched.
        if (!closing_) UpdateMenus();
    });
    window->show();
    mdiArea_->setActiveSubWindow(sub);
    UpdateMenus();
}

void MainWindow::OpenTextWindow(ChartWindowKind kind, const ChartRecord& record, bool saved,
                                const std::vector<std::string>& report, const ChartRecord* first) {
    // Building the first section can fail on a table; the window is then not opened.
    auto owned = std::make_unique<ChartTextWindow>(kind, record, *this);
    owned->SetReport(report);
    if (first != nullptr) owned->SetFirstChart(*first);
    owned->SetUp();
    owned->SetSaved(saved);
    // A raw pointer is kept before release, for sizing the sub-window and for ShowChild.
    ChartTextWindow* window = owned.get();
    QMdiSubWindow* sub = mdiArea_->addSubWindow(owned.release());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The size is worked out from the window's content and the viewport before the window is
    // shown.
    sub->resize(ChartWindowSize(*window, *sub, mdiArea_->viewport()->size()));
    ShowChild(sub, window);
}

void MainWindow::ShowChild(QMdiSubWindow* sub, QWidget* window) {
    // Ctrl+F4 comes off the sub-window's own menu so the frame's close action stays the only one
    // bound to that key.
    LeaveCloseKeyToFrame(*sub);
    connect(window, &QObject::destroyed, this, [this] {
        if (!closing_) UpdateMenus();
    });
    window->show();
    mdiArea_->setActiveSubWindow(sub);
    UpdateMenus();
}

std::optional<QString> MainWindow::ChooseExportFile(const QString& proposed,
                                                    const QString& extension, QWidget* parent) {
    // With no chooser service there is no file, the same result as a cancelled choice.
    if (!services_.chooseExportFile) return std::nullopt;
    return services_.chooseExportFile(parent, proposed, extension);
}

SecondChartServices MainWindow::secondChartServices() {
    SecondChartServices services = services_.secondChart;
    // Each empty slot gets the frame's own clock, time-shift lookup or locality chooser; injected
    // ones stand.
    if (!services.clock) services.clock = services_.clock;
    if (!services.findTimeShift) services.findTimeShift = DialogServices().findTimeShift;
    if (!services.chooseLocality) services.chooseLocality = LocalityBrowserChooser();
    return services;
}

std::chrono::local_seconds MainWindow::LocalNow() const {
    // An injected clock replaces the system's local time.
    return services_.clock ? services_.clock() : SystemLocalTime();
}

std::chrono::sys_seconds MainWindow::UtcNow() const {
    // UTC comes from the second-chart service's now function, separately from the local clock
    // above.
    return services_.secondChart.now ? services_.secondChart.now() : SystemUtcNow();
}

void MainWindow::ShowGraphicWindow(GraphicWindow* window) {
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(GraphicWindowSize(*sub, mdiArea_->viewport()->size()));
    ShowChild(sub, window);
}

std::optional<QString> MainWindow::ChooseGraphicExportFile(const QString& proposed,
                                                           QWidget* parent) {
    if (!services_.chooseGraphicExportFile) return std::nullopt;
    // Graphic exports always propose the svg extension.
    return services_.chooseGraphicExportFile(parent, proposed, QStringLiteral("svg"));
}

void MainWindow::NewChart() {
    ChartRecord record;
    // A cancelled dialog returns before anything is computed or opened.
    if (!ChartDialog::NewChart(record, options_, DialogServices(), services_.clock, this)) return;
    // The zodiac and house system come from the current options, not from the dialog.
    record.sidereal = options_.zodiac;
    record.houseSystem = options_.houseSystem;
    ComputeChart(record);
    // saved is false because a new chart is not yet in the file.
    OpenChartWindow(ChartWindowKind::Chart, record, false);
}

int MainWindow::LoadChart() {
    ChartFile& file = chartFile();
    file.Refresh();  // another process (velmora-cli) may have changed the charts
    const int position =
        ChartChooser::ChooseChart(ChartListEntries(file, DateOrderOf(options_)), this);
    // -1 means the choice was cancelled or out of range; DeleteChart relies on that value.
    if (position < 0 || position >= file.Count()) return -1;
    // The stored computed part is shown as it is with the classic ephemeris. It is a cache
    // written by whichever model saved the chart, so the precise ephemeris recomputes it.
    ChartRecord record = file.ReadChart(position);
    // The record number is read right after ReadChart, before anything else touches the file.
    const int32_t recordNumber = file.currentRecord();
    if (options_.side.ephemeris.kind == EphemerisKind::kPrecise) ComputeChart(record);
    OpenChartWindow(KindToOpen(record.windowKind), record, true);
    // The window just opened is the active one, so activeChartWindow finds it and ties it to the
    // chart's place in the file.
    if (ChartTextWindow* window = activeChartWindow())
        window->RememberStored(file, recordNumber, record);
    return position;
}

void MainWindow::DeleteChart() {
    // Loading first lets the user pick the chart and see it before confirming. A cancelled choice
    // returns -1 and deletes nothing.
    const int position = LoadChart();
    if (position < 0) return;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Are you sure?"),
                    QStringLiteral("Delete this chart"), QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("DeleteQuery"));
    // The question names the chart it deletes.
    if (const ChartTextWindow* window = activeChartWindow())
        box.setInformativeText(FromAnsi(ChartEntryText(window->record(), DateOrderOf(options_))));
    box.setWindowModality(Qt::ApplicationModal);
    // The deletion goes by the position chosen in LoadChart.
    if (box.exec() == QMessageBox::Yes) chartFile().DeleteChart(position);
}

void MainWindow::ChooseChartFile() {
    if (!services_.chooseChartFile) return;
    const std::optional<QString> chosen = services_.chooseChartFile(this, QString(), "40e");
    if (!chosen) return;
    std::string path = ToAnsi(*chosen);
    // The stored name carries no extension; a name without ".40e" is taken whole.
    if (path.size() > kChartFileExtensionLength) {
        // For example, "C:\charts\mine.40E" gives ".40E", which lowercases to ".40e", leaving the
        // stem "C:\charts\mine". A path of four characters or fewer is never trimmed.
        std::string extension = path.substr(path.size() - kChartFileExtensionLength);
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (extension == ".40e") path.resize(path.size() - kChartFileExtensionLength);
    }
    // The field also needs room for its terminator, so a field of N characters takes stems of at
    // most N-1; the message names that limit.
    if (path.size() >= options_.chartFileName.size()) {
        QMessageBox::warning(this, QStringLiteral("Chart file"),
                             QStringLiteral("The file name is longer than %1 characters.")
                                 .arg(options_.chartFileName.size() - 1));
        return;
    }
    // The question is asked only when the file does not exist yet.
    if (!ConfirmNewChartFile(path)) return;
    SetFieldText(options_.chartFileName, path);
    OpenChartFile();
    // The status bar repeats the new label for 5 seconds.
    ShowStatus(chartFileLabel_->text());
}

bool MainWindow::ConfirmNewChartFile(const std::string& stem) {
    std::error_code error;
    // The error_code overload never throws. An error counts as "does not exist" and leads to the
    // question.
    if (std::filesystem::exists(stem + ".40e", error)) return true;
    const QString name = FromAnsi(stem + ".40e");
    QMessageBox box(QMessageBox::Question, QStringLiteral("Chart file"),
                    QStringLiteral("The chart file %1 does not exist.").arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("CreateChartFile"));
    box.setInformativeText(QStringLiteral("Create it as a new, empty chart file?"));
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::OptionsCycle(int id) {
    OptionsFile file(options_, services_.optionsFileName);
    const QString current = FromAnsi(file.fileName());
    // No chooser, or a cancelled choice, gives nullopt, which is passed on as it is to Open or
    // SaveAs.
    auto choose = [&](const FileChooser& chooser) -> std::optional<std::string> {
        if (!chooser) return std::nullopt;
        const std::optional<QString> chosen = chooser(this, current, QStringLiteral("cfg"));
        if (!chosen) return std::nullopt;
        return ToAnsi(*chosen);
    };
    try {
        switch (id) {
            case cmd::kOptionsOpen:
                file.Open(choose(services_.chooseOptionsOpen));
                break;
            case cmd::kOptionsSave:
                file.Save();
                break;
            case cmd::kOptionsSaveAs:
                file.SaveAs(choose(services_.chooseOptionsSaveAs));
                break;
            case cmd::kOptionsReset:
                file.Reset();
                break;
            default:
                break;
        }
    } catch (const FileError&) {
        // Even on failure, options_ takes what the file object holds; the error then goes up to
        // Dispatch's handler.
        options_ = file.options();
        throw;
    }
    options_ = file.options();
    // Open and Reset can change the chart file name, so the file is reopened; Save and SaveAs
    // leave it as it was.
    if (id == cmd::kOptionsOpen || id == cmd::kOptionsReset) OpenChartFile();
}

void MainWindow::OptionsDialogCycle(int id) {
    // The dialog edits the command's own copy of the settings, which then replaces the
    // current settings whatever the dialog's outcome; Cancel has left the copy as it was.
    OptionsFile file(options_, services_.optionsFileName);
    OptionsDialogServices dialogs = services_.optionsDialogs;
    if (!dialogs.chooseLocality) dialogs.chooseLocality = LocalityBrowserChooser();
    const bool ok = EditOptions(id, file.options(), dialogs, this);
    // The old settings are kept so the windows and the checks below can compare old with new.
    const Options before = options_;
    options_ = file.options();
    if (ok) ApplyOptionsToWindows(before);
    // Unchanged side settings need no saving and no recompute.
    if (options_.side == before.side) return;
    try {
        SaveSideSettings(SideSettingsPath(), options_.side);
    } catch (const FileError& error) {
        ShowFileError(error, this);
    }
    // Only an ephemeris change recomputes the open charts, and it does so even when saving the
    // side file failed.
    if (options_.side.ephemeris != before.side.ephemeris) RecomputeOpenCharts();
}

std::string MainWindow::SideSettingsPath() const {
    // The side settings file sits in the same folder as the options file.
    return (std::filesystem::path(services_.optionsFileName).parent_path() / kSideSettingsFileName)
        .string();
}

void MainWindow::LoadSideSettingsFile() {
    std::vector<std::string> problems;
    options_.side = LoadSideSettings(SideSettingsPath(), problems);
    if (problems.empty()) return;
    // Said once, without stopping the start: the defaults stand in for the damaged values
    // until the next change of the preferences writes the file again.
    QString text;
    for (const std::string& problem : problems) text += FromAnsi(problem) + "\n";
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Preferences"), text,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("SideSettingsProblems"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box without blocking, and WA_DeleteOnClose frees it, so Start goes on to
    // open the chart file.
    box->open();
}

void MainWindow::RecomputeOpenCharts() {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        // Both casts are tried; a child window is a chart window, a graphic window or neither.
        if (auto* chart = qobject_cast<ChartTextWindow*>(sub->widget())) chart->Recompute();
        if (auto* graphic = qobject_cast<GraphicWindow*>(sub->widget())) graphic->Recompute();
    }
}

void MainWindow::ApplyOptionsToWindows(const Options& before) {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (auto* chart = qobject_cast<ChartTextWindow*>(sub->widget())) {
            // Chart windows get the previous options to see what changed, while graphic windows
            // only re-read the current ones.
            chart->ApplyOptions(before);
        } else if (auto* graphic = qobject_cast<GraphicWindow*>(sub->widget())) {
            graphic->ApplyOptions();
        }
    }
}

void MainWindow::ChooseFont() {
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, TextFontOf(options_.textFont), this, QStringLiteral("Font"));
    // Cancelling the font dialog keeps everything. Cancelling the colour dialog gives an invalid
    // colour, which keeps the old colour but still applies the new font.
    if (!ok) return;
    const QColor color = QColorDialog::getColor(TextColorOf(options_.textColor), this,
                                                QStringLiteral("Font colour"));
    options_.textFont = LogFontOf(font);
    if (color.isValid()) options_.textColor = ColorRefOf(color);
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        // Only chart text windows take the text font.
        if (auto* chart = qobject_cast<ChartTextWindow*>(sub->widget())) chart->ApplyTextFont();
    }
}

void MainWindow::AboutBox() {
    QDialog box(this);
    box.setObjectName(QStringLiteral("ABOUTBOX"));
    box.setWindowTitle(QStringLiteral("A propos"));
    auto* layout = new QVBoxLayout(&box);
    auto* product = new QLabel(QStringLiteral("Velmora 3.4 for Windows"), &box);
    product->setAlignment(Qt::AlignCenter);
    layout->addWidget(product);
    auto* more = new QLabel(QStringLiteral("Astrological charts, reports and graphics"), &box);
    more->setAlignment(Qt::AlignCenter);
    layout->addWidget(more);
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    box.exec();
}

void MainWindow::ArrangeIcons() {
    // Minimized child windows line up along the bottom edge of the frame's client area.
    int x = 0;
    const int bottom = mdiArea_->viewport()->height();
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (!sub->isMinimized()) continue;
        // For example, two minimised windows 160 pixels wide go to x=0 and x=160, each with its
        // bottom on the viewport's bottom edge. Windows that are not minimised stay where they
        // are.
        sub->move(x, bottom - sub->height());
        x += sub->width();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Each chart window may refuse (it asks about an unsaved chart); then nothing ends.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        // A child that refuses stops the loop, but children closed before it stay closed.
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    // From here on, children destroyed later do not call UpdateMenus.
    closing_ = true;
    WindowPlacement().Remember(*this);
    try {
        OptionsFile file(options_, services_.optionsFileName);
        // Options that could not be read at start are not written over.
        if (!optionsUnreadable_) file.Save();
    } catch (const FileError& error) {
        ShowFileError(error, this);
    }
    // The chart file is closed before the close is accepted.
    chartFile_.reset();
    event->accept();
}

}  // namespace velmora
