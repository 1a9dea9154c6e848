/*
 * Shows a placeholder label on the MDI area's viewport and keeps it centred there until the first
 * window opens. The constructor installs an event filter on the viewport, so each viewport resize
 * re-runs Place; text changes re-place it too. When a window is activated, Retire drops the
 * filter, hides the label and schedules its deletion.
 */
#include "app/StartHint.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace velmora {

StartHint::StartHint(QMdiArea* area) : QLabel(area->viewport()), area_(area) {
    setObjectName(QStringLiteral("StartHint"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setForegroundRole(QPalette::PlaceholderText);
    // Clicks pass through the note to the area beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetChartFile(QString());
    area_->viewport()->installEventFilter(this);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // Qt also signals activation with nullptr when no window is active; only a real window
        // retires the note.
        if (sub != nullptr) Retire();
    });
    Place();
}

void StartHint::SetChartFile(const QString& path) {
    QString text = QStringLiteral(
        "To make a first chart, choose File \u203a New (F4) and enter the birth data.\n"
        "File \u203a Load (Shift+F2) opens a chart saved before.");
    if (!path.isEmpty()) text += QStringLiteral("\n\nCharts are kept in %1").arg(path);
    setText(text);
    Place();
}

bool StartHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize) Place();
    return QLabel::eventFilter(watched, event);
}

void StartHint::Place() {
    const QRect room = area_->viewport()->rect();
    // The note is 40 pixels narrower than the viewport but at most 560: a 1000-wide viewport gives
    // 560, a 400-wide one 360, and a 120-wide one 80, which the next line raises to 100.
    const int width = std::min(room.width() - 40, 560);
    setFixedWidth(std::max(100, width));
    adjustSize();
    move(room.center() - rect().center());
    // Keeps the note behind sibling windows on the same viewport.
    lower();
}

void StartHint::Retire() {
    // Removing the filter first keeps resizes from placing the note again before its deferred
    // deletion.
    area_->viewport()->removeEventFilter(this);
    hide();
    deleteLater();
}

}  // namespace velmora
