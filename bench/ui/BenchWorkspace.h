#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QWidget;

namespace velmora {

class MainWindow;

// A temporary workspace the benchmark works in, as the program works in its own: options with
// the source tree's tables in the current folder, the chart file created beside them. The
// previous current folder comes back at the end.
class BenchWorkspace {
public:
    BenchWorkspace();
    ~BenchWorkspace();
    BenchWorkspace(const BenchWorkspace&) = delete;
    BenchWorkspace& operator=(const BenchWorkspace&) = delete;

    bool valid() const { return valid_; }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool valid_{false};
};

// Runs the events until the window is on the screen; false when it is not within 5 seconds.
bool WaitExposed(QWidget& window);

// Lets the windows closed so far be deleted.
void DeleteClosedWindows();

}  // namespace velmora
