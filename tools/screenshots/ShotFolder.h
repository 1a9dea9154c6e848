#pragma once

#include <QDir>
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace velmora::screenshots {

// The folder the pictures go to. Each picture is the window as it draws itself (QWidget::grab),
// so it needs no display: the offscreen platform serves as well as a screen.
class ShotFolder {
public:
    explicit ShotFolder(QDir dir) : dir_(std::move(dir)) {}

    // Writes `window` as `name`, a PNG, with `over` drawn centred on it the way a dialog sits
    // over its owner; a picture that cannot be written is noted in failures().
    void Save(const QString& name, QWidget& window, QWidget* over = nullptr);

    const std::vector<std::string>& written() const { return written_; }
    const std::vector<std::string>& failures() const { return failures_; }

private:
    QDir dir_;
    std::vector<std::string> written_;
    std::vector<std::string> failures_;
};

// Runs the event loop for that long, so that layouts, timers and repaints settle.
void Settle(int milliseconds);

}  // namespace velmora::screenshots
