#include <QApplication>

#include "app/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmo"));
    velmora::MainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
