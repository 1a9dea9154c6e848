#pragma once

#include <QLabel>

class QMdiArea;

namespace velmora {

// A short, quiet note in the middle of the empty frame: how to make a first chart and where
// the charts are kept. It goes away for good when the first window opens.
class StartHint : public QLabel {
    Q_OBJECT

public:
    explicit StartHint(QMdiArea* area);

    // The chart file the note names (its full path, with ".40e").
    void SetChartFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void Retire();

    QMdiArea* area_{nullptr};
};

}  // namespace velmora
