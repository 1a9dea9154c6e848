#pragma once

#include <QObject>

class QMainWindow;
class QMdiArea;
class QMenu;

namespace velmora {

// Keeps the "&?" menu on screen while a child window is maximised. The menu normally sits at
// the right end of the menu bar, in the bar's corner; a maximised child takes that corner for
// its own buttons. While one is maximised, a twin of the menu with the same items stands at
// the end of the menu bar instead.
class HelpMenuKeeper : public QObject {
    Q_OBJECT

public:
    HelpMenuKeeper(QMainWindow& frame, QMdiArea& area, QMenu& help);

    bool twinShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();
    void UpdateLater();

    QMdiArea& area_;
    QMenu* twin_{nullptr};
};

}  // namespace velmora
