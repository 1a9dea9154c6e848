#include "charts/ui/ChartChooser.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/AnsiText.h"
#include "ui/DialogControls.h"

namespace velmora {

namespace {

constexpr int kColumnWidth = 220;  // pixels per column of the list
constexpr int kColumnGap = 16;     // pixels between the columns' texts

}  // namespace

ChartChooser::ChartChooser(const std::vector<std::string>& entries, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CHOOSECHART"));
    setWindowTitle(QStringLiteral("Choose a chart"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("101"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    list_->setFont(font);
    // Several columns: the entries flow down, then on into the next column.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    const QFontMetrics metrics(font);
    int columnWidth = kColumnWidth;
    for (const std::string& entry : entries) {
        // Key texts are zero-filled after the name; only the text is shown. Longer entries
        // (name, birth date and place) widen the columns.
        std::string text = entry;
        const std::size_t nul = text.find('\0');
        if (nul != std::string::npos) text.resize(nul);
        const QString shown = FromAnsi(text);
        columnWidth = std::max(columnWidth, metrics.horizontalAdvance(shown) + kColumnGap);
        list_->addItem(shown);
    }
    list_->setGridSize(QSize(columnWidth, metrics.height() + 2));
    if (list_->count() > 0) list_->setCurrentRow(0);

    QHBoxLayout* buttons = MakeOkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    constexpr int kWidestList = 1000;
    resize(std::min(3 * columnWidth, kWidestList) + 40, 320);

    connect(list_, &QListWidget::itemDoubleClicked, this, &ChartChooser::accept);
}

void ChartChooser::accept() {
    chosen_ = list_->currentRow();
    QDialog::accept();
}

int ChartChooser::ChooseChart(const std::vector<std::string>& entries, QWidget* parent) {
    ChartChooser chooser(entries, parent);
    if (chooser.exec() != QDialog::Accepted) return -1;
    return chooser.chosen();
}

}  // namespace velmora
