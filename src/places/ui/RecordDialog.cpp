#include "places/ui/RecordDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "places/DbfTable.h"

namespace velmora {

RecordDialog::RecordDialog(DbfTable& table, std::string& text, QWidget* parent)
    : QDialog(parent), table_(table), text_(table.FitRecord(text)), result_(text) {
    setObjectName(QStringLiteral("DATAFILENEW"));
    setWindowTitle(QStringLiteral("New"));
    auto* layout = new QVBoxLayout(this);
    body_ = new QGridLayout;
    layout->addLayout(body_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &RecordDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &RecordDialog::reject);
}

std::string RecordDialog::GetFieldText(int n) const { return table_.FieldOfText(text_, n); }

void RecordDialog::SetFieldText(int n, const std::string& value) {
    table_.SetFieldOfText(text_, n, value);
}

void RecordDialog::SetRecordText(const std::string& text) { text_ = table_.FitRecord(text); }

void RecordDialog::accept() {
    if (!StoreControls()) return;
    result_ = text_;
    QDialog::accept();
}

}  // namespace velmora
