#pragma once

#include <QMainWindow>

class QMdiArea;

namespace velmora {

// The frame window of the program: a multiple-document area that holds the chart windows.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

private:
    QMdiArea* mdiArea_{nullptr};
};

}  // namespace velmora
