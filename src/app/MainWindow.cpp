#include "app/MainWindow.h"

#include <QMdiArea>

namespace velmora {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setWindowTitle(QStringLiteral("Velmora Windows 3.4"));
    setCentralWidget(mdiArea_);
}

}  // namespace velmora
