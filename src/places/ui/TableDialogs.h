#pragma once

#include <string>

#include "places/DbfTable.h"

class QWidget;

namespace velmora {

// The record dialogs of the tables as the desktop shows them: the new-town dialog for city.dbf
// (with the countries table of dataDir), the plain record dialog for any other table, and the
// deletion question, all owned by `owner`.
class TableDialogs : public RecordDialogs {
public:
    TableDialogs(QWidget* owner, std::string dataDir);

    bool EditRecord(DbfTable& table, std::string& text) override;
    bool ConfirmDeletion() override;

private:
    QWidget* owner_{nullptr};
    std::string dataDir_;
};

}  // namespace velmora
