/*
 * Provides a temporary current folder holding default options for the UI benchmarks. It also
 * provides helpers that run events until a window is shown, or until closed windows are deleted.
 */
#include "BenchWorkspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include "engine/text/FileError.h"
#include "settings/Options.h"
#include "settings/OptionsFile.h"

namespace velmora {

BenchWorkspace::BenchWorkspace() : previous_(QDir::currentPath()) {
    // If the temporary folder or the change of folder fails, valid_ stays false.
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) return;
    Options options;
    SetDefaults(options, VELMORA_DATA_DIR);
    try {
        OptionsFile(options).Save();
        valid_ = true;
    } catch (const FileError&) {
        valid_ = false;
    }
}

// Restores the previous folder even when the workspace was invalid.
BenchWorkspace::~BenchWorkspace() { QDir::setCurrent(previous_); }

bool WaitExposed(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        if (waited.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void DeleteClosedWindows() {
    // Delivers the pending deferred deletes directly, then runs whatever events they cause.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace velmora
