#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "exchange/ExchangeFormat.h"

class QComboBox;
class QListWidget;

namespace velmora {

// The "Export charts" dialog (resource "EXPORTCHARTS"): the index entries of the chart file,
// all selected at first, from which the user keeps those to export (list 101), and the file
// format (combo 102: AAF, CSV, JSON).
class ChartExportDialog : public QDialog {
    Q_OBJECT

public:
    ChartExportDialog(const std::vector<std::string>& entries, QWidget* parent = nullptr);

    // The selected index positions, in index order.
    std::vector<int> chosen() const;
    ExchangeFormat format() const;

private:
    QListWidget* list_{nullptr};
    QComboBox* format_{nullptr};
};

}  // namespace velmora
