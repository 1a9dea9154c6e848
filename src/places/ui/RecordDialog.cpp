/*
 * Keeps a working copy of the record, fitted to the table's record length, apart from the caller's
 * string bound as result_. Derived dialogs put their controls into body_, above the OK and Cancel
 * row.
 */
#include "places/ui/RecordDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "places/DbfTable.h"
#include "ui/DialogControls.h"

namespace velmora {

RecordDialog::RecordDialog(DbfTable& table, std::string& text, QWidget* parent)
    : QDialog(parent), table_(table), text_(table.FitRecord(text)), result_(text) {
    setObjectName(QStringLiteral("DATAFILENEW"));
    setWindowTitle(QStringLiteral("New"));
    auto* layout = new QVBoxLayout(this);
    body_ = new QGridLayout;
    layout->addLayout(body_);
    QHBoxLayout* buttons = MakeOkCancel(this);
    layout->addLayout(buttons);
}

std::string RecordDialog::GetFieldText(int n) const { return table_.FieldOfText(text_, n); }

void RecordDialog::SetFieldText(int n, const std::string& value) {
    table_.SetFieldOfText(text_, n, value);
}

void RecordDialog::SetRecordText(const std::string& text) { text_ = table_.FitRecord(text); }

void RecordDialog::accept() {
    // The caller's string changes only here, after StoreControls succeeds; Cancel or a refusal
    // leaves it as it was.
    if (!StoreControls()) return;
    result_ = text_;
    QDialog::accept();
}

}  // namespace velmora
