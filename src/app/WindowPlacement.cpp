/*
 * Saves the main window's geometry to an INI file as one opaque byte array under a single key, and
 * restores it at start. Show uses the saved geometry only when it exists, Qt accepts it and the
 * frame overlaps some screen's available area; otherwise the window fills the screen and is
 * maximised.
 */
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <utility>

namespace velmora {

namespace {

constexpr const char* kGeometryKey = "MainWindow/geometry";

// Any overlap with a screen's available area counts, so a window only partly on screen is still
// restored.
bool OnSomeScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame)) return true;
    }
    return false;
}

}  // namespace

WindowPlacement::WindowPlacement(QString fileName) : fileName_(std::move(fileName)) {}

void WindowPlacement::Show(QWidget& window) const {
    const QSettings settings(fileName_, QSettings::IniFormat);
    const QByteArray geometry = settings.value(QLatin1String(kGeometryKey)).toByteArray();
    // The value is empty on the first run, before Remember has written anything.
    if (!geometry.isEmpty() && window.restoreGeometry(geometry) &&
        OnSomeScreen(window.frameGeometry())) {
        window.show();
        return;
    }
    // Without a window manager "maximized" means nothing, so the window also takes the
    // screen's available area itself.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
}

void WindowPlacement::Remember(const QWidget& window) const {
    QSettings settings(fileName_, QSettings::IniFormat);
    settings.setValue(QLatin1String(kGeometryKey), window.saveGeometry());
    // Writes the file at once rather than leaving it to the settings object's destruction.
    settings.sync();
}

}  // namespace velmora
