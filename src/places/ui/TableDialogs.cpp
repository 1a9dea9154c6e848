/*
 * Chooses the record dialog by the table's dynamic type and runs it modally with owner_ as parent.
 * EditRecord returns true only when the user accepted, and ConfirmDeletion only on Yes.
 */
#include "places/ui/TableDialogs.h"

#include <QMessageBox>

#include "places/CityTable.h"
#include "places/ui/NewTownDialog.h"
#include "places/ui/RecordDialog.h"
#include "platform/AnsiText.h"

namespace velmora {

TableDialogs::TableDialogs(QWidget* owner, std::string dataDir)
    : owner_(owner), dataDir_(std::move(dataDir)) {}

bool TableDialogs::EditRecord(DbfTable& table, std::string& text) {
    // A CityTable gets the new-town dialog with the countries table of dataDir_. Any other table
    // gets the plain dialog, which on OK returns the record fitted to the table's length.
    if (auto* city = dynamic_cast<CityTable*>(&table)) {
        NewTownDialog dialog(*city, dataDir_, text, owner_);
        return dialog.exec() == QDialog::Accepted;
    }
    RecordDialog dialog(table, text, owner_);
    return dialog.exec() == QDialog::Accepted;
}

bool TableDialogs::ConfirmDeletion() {
    QMessageBox box(QMessageBox::Critical, FromAnsi(kConfirmDeleteCaption),
                    FromAnsi(kConfirmDeleteText), QMessageBox::Yes | QMessageBox::No, owner_);
    box.setObjectName(QStringLiteral("DeleteLineQuery"));
    return box.exec() == QMessageBox::Yes;
}

}  // namespace velmora
