#pragma once

#include <QListWidget>
#include <functional>
#include <vector>

#include "secondchart/CompareFile.h"
#include "ui/CommandTarget.h"

namespace velmora {

// The charts of the chart file that match the window's chart, best first, one line each.
// Double-click or Enter on a line hands its chart's position in the file to `open`.
class CompareFileWindow : public QListWidget, public CommandTarget {
    Q_OBJECT

public:
    CompareFileWindow(const QString& title, const std::vector<std::string>& lines,
                      std::vector<int> positions, std::function<void(int position)> open,
                      QWidget* parent = nullptr);

    CommandState StateOf(int id) const override;
    void Command(int id) override;

private:
    void Activate(QListWidgetItem* item);

    std::vector<int> positions_;  // chart file position of each line after the heading
    std::function<void(int)> open_;
};

}  // namespace velmora
