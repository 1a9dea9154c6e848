#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ApplicationIcon.h"
#include "app/MainWindow.h"
#include "settings/Workspace.h"

namespace {

// A shipped file that an interrupted copy (a full disk) left cut short is offered for repair.
void OfferRepair(const std::filesystem::path& workspace, const std::filesystem::path& shipped) {
    const std::vector<std::string> cut = velmora::FindCutSeeds(workspace, shipped);
    if (cut.empty()) return;
    QString names;
    for (const std::string& name : cut) names += QString::fromStdString(name) + QLatin1Char('\n');
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velmora Windows 3.4"),
                    QStringLiteral("These files of the workspace are incomplete:\n%1"
                                   "Copy them again from the program's data?")
                        .arg(names),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("RepairQuery"));
    if (box.exec() == QMessageBox::Yes) velmora::RepairSeeds(workspace, shipped, cut);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo"));
    QApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    QApplication::setWindowIcon(velmora::ApplicationIcon());

    // The program keeps its files in the current directory, so it works inside its workspace.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto workspace =
        velmora::ChooseWorkspace(velmora::WorkspaceSettingsFromProcess(arguments));
    try {
        if (!workspace) throw std::runtime_error("No workspace: set --workdir or $VELMORA_HOME.");
        const std::filesystem::path programDir = QApplication::applicationDirPath().toStdString();
        const std::filesystem::path shipped =
            velmora::FindShippedData(programDir, VELMORA_SHIPPED_DATA_DIR);
        velmora::SeedWorkspace(*workspace, shipped);
        OfferRepair(*workspace, shipped);
        std::filesystem::current_path(*workspace);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Velmora Windows 3.4"),
                              QString::fromLocal8Bit(error.what()));
        return 1;
    }

    velmora::MainWindow window;
    window.ShowAtRememberedPlace();
    window.Start();
    return QApplication::exec();
}
