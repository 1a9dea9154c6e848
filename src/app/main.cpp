#include <QApplication>
#include <QMessageBox>
#include <QScreen>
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
    // Without a window manager "maximized" means nothing, so the window also takes the screen's
    // available area itself.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.Start();
    return QApplication::exec();
}
