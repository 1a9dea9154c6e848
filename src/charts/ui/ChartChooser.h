#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace velmora {

// The "Choose a chart" dialog (resource "CHOOSECHART"): the index entries of the chart file
// in index order; the result is the chosen index position.
class ChartChooser : public QDialog {
    Q_OBJECT

public:
    ChartChooser(const std::vector<std::string>& entries, QWidget* parent = nullptr);

    // The position chosen by OK or a double click; -1 after Cancel or on an empty list.
    int chosen() const { return chosen_; }

    // Runs the chooser on the entries; -1 when cancelled.
    static int ChooseChart(const std::vector<std::string>& entries, QWidget* parent);

public slots:
    void accept() override;

private:
    QListWidget* list_{nullptr};
    int chosen_{-1};
};

}  // namespace velmora
