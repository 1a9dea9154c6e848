#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ApplicationIcon.h"
#include "app/MainWindow.h"
#include "settings/Workspace.h"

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
        velmora::SeedWorkspace(*workspace,
                               velmora::FindShippedData(programDir, VELMORA_SHIPPED_DATA_DIR));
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
