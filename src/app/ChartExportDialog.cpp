/*
 * A dialog listing the chart file's chooser entries, all selected at first, with multiple
 * selection and a format box. After exec, chosen() gives the selected row numbers in ascending
 * order, which are positions in the entries vector, and format() the chosen ExchangeFormat.
 */
#include "app/ChartExportDialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {

// Only the first 22 bytes of an entry are shown.
constexpr std::size_t kEntryLength = 22;

}  // namespace

ChartExportDialog::ChartExportDialog(const std::vector<std::string>& entries, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("EXPORTCHARTS"));
    setWindowTitle(QStringLiteral("Export charts"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("101"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    list_->setFont(font);
    for (const std::string& entry : entries) {
        std::string text = entry.substr(0, std::min(entry.size(), kEntryLength));
        // The text also stops at the first NUL byte, so "SMITH" followed by NULs shows as "SMITH".
        if (const std::size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
        list_->addItem(FromAnsi(text));
    }
    list_->selectAll();

    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("102"));
    // Each item stores its ExchangeFormat as an int, which format() casts back.
    format_->addItem(QStringLiteral("AAF"), static_cast<int>(ExchangeFormat::kAaf));
    format_->addItem(QStringLiteral("CSV"), static_cast<int>(ExchangeFormat::kCsv));
    format_->addItem(QStringLiteral("JSON"), static_cast<int>(ExchangeFormat::kJson));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Format"), format_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancel(this));
    resize(360, 380);
}

// Rows are walked in order, so positions ascend; with nothing selected the result is empty.
std::vector<int> ChartExportDialog::chosen() const {
    std::vector<int> positions;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected()) positions.push_back(row);
    }
    return positions;
}

ExchangeFormat ChartExportDialog::format() const {
    return static_cast<ExchangeFormat>(format_->currentData().toInt());
}

}  // namespace velmora
