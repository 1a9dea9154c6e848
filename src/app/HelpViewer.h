#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace velmora {

// The help window: one window of its own over the help pages, opened at the page of a help
// context and kept open until the program ends.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    // Opens the help window, or brings it to the front, at the page of the context: 401 chart,
    // 402 aspects, 403 wheel, 405 analysis, 406 clock, 407 line graph, 408 fictive points; any
    // other number (0 included) shows the index.
    static HelpViewer* Show(int context);
    // The open help window, if any.
    static HelpViewer* Current();
    // Closes the help window (at the end of the program).
    static void Quit();

    QUrl page() const;
    QTextBrowser* browser() const { return browser_; }

private:
    HelpViewer();
    void Open(int context);

    static QPointer<HelpViewer> current_;
    QTextBrowser* browser_{nullptr};
};

// What a window's Help command (F1) calls with the window's help context.
void ShowHelp(int context);

}  // namespace velmora
