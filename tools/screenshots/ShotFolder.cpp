/*
 * Saves PNG pictures of a window, optionally with a dialog drawn over it, into one folder, and
 * keeps lists of the paths written and those that failed.
 */
#include "ShotFolder.h"

#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace velmora::screenshots {

void ShotFolder::Save(const QString& name, QWidget& window, QWidget* over) {
    // Lets the event loop run first so that layouts and repaints are finished before the grab.
    Settle(100);
    QImage picture = window.grab().toImage();
    if (over != nullptr) {
        const QPixmap dialog = over->grab();
        // A 400-wide dialog on a 1280-wide window starts at x 440; a dialog larger than the window
        // gets a negative corner and is clipped.
        const QPoint corner((picture.width() - dialog.width()) / 2,
                            (picture.height() - dialog.height()) / 2);
        QPainter painter(&picture);
        painter.drawPixmap(corner, dialog);
    }
    const QString path = dir_.filePath(name);
    if (picture.isNull() || !picture.save(path, "PNG")) {
        failures_.push_back("cannot write " + path.toStdString());
        return;
    }
    written_.push_back(path.toStdString());
}

void Settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace velmora::screenshots
