#pragma once

#include <QString>

class QWidget;

namespace velmora {

// The main window's size, position and maximised state between runs, kept in "window.ini"
// in the workspace (beside the options file, which has no room for them).
class WindowPlacement {
public:
    explicit WindowPlacement(QString fileName = QStringLiteral("window.ini"));

    // Shows the window as it was left, or maximised over the screen's available area on the
    // first run or when the remembered place is off every screen.
    void Show(QWidget& window) const;
    void Remember(const QWidget& window) const;

private:
    QString fileName_;
};

}  // namespace velmora
