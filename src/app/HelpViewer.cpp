/*
 * Keeps at most one help window alive, tracked by a QPointer that becomes null when the window
 * deletes itself on close. Show creates the window on demand, loads the page for the context and
 * brings the window forward; Current and Quit use the same pointer. The help folder is looked up
 * again on every Open, and a page file that is not there gives an inline message instead of an
 * empty view.
 */
#include "app/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "settings/HelpPages.h"

namespace velmora {

QPointer<HelpViewer> HelpViewer::current_;

namespace {

QString HelpFolder() {
    const std::filesystem::path programDir = QCoreApplication::applicationDirPath().toStdString();
    return QString::fromStdString(FindHelpPages(programDir, VELMORA_HELP_SOURCE_DIR).string());
}

}  // namespace

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Velmora Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window does not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 520);
}

HelpViewer* HelpViewer::Show(int context) {
    // A closed window has deleted itself (WA_DeleteOnClose) and nulled current_, so the next Show
    // builds a fresh one.
    if (current_.isNull()) current_ = new HelpViewer;
    current_->Open(context);
    current_->show();
    current_->raise();
    current_->activateWindow();
    return current_.data();
}

HelpViewer* HelpViewer::Current() { return current_.data(); }

// When no window is open the pointer is null, and deleting null does nothing.
void HelpViewer::Quit() { delete current_.data(); }

void HelpViewer::Open(int context) {
    const QString folder = HelpFolder();
    const QString file = QDir(folder).filePath(QString::fromStdString(HelpPageName(context)));
    // The search path lets relative links and images in a page resolve inside the help folder.
    browser_->setSearchPaths({folder});
    if (!QFileInfo::exists(file)) {
        browser_->setHtml(
            QStringLiteral("<p>The help page %1 is missing.</p>").arg(file.toHtmlEscaped()));
        return;
    }
    browser_->setSource(QUrl::fromLocalFile(file));
}

QUrl HelpViewer::page() const { return browser_->source(); }

void ShowHelp(int context) { HelpViewer::Show(context); }

}  // namespace velmora
