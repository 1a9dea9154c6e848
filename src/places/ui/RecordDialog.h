#pragma once

#include <QDialog>
#include <string>

class QGridLayout;

namespace velmora {

class DbfTable;

// The record dialog (resource "DATAFILENEW", caption "New"): one record text of a table under
// edit, OK and Cancel. Dialogs for a particular table add their controls to Body() and read
// them back in StoreControls; the plain dialog hands the record back unchanged.
class RecordDialog : public QDialog {
    Q_OBJECT

public:
    // `text` is the record to edit; on OK it receives the finished record text.
    RecordDialog(DbfTable& table, std::string& text, QWidget* parent = nullptr);

    // Field n of the record under edit, padding included; empty when n is not a field.
    std::string GetFieldText(int n) const;
    // Replaces field n of the record under edit by the value cut or blank-padded to its length.
    void SetFieldText(int n, const std::string& value);
    const std::string& recordText() const { return text_; }

public slots:
    void accept() override;

protected:
    // The grid above the buttons that holds a derived dialog's controls.
    QGridLayout* Body() const { return body_; }
    // Writes the controls into the record under edit; false keeps the dialog open.
    virtual bool StoreControls() { return true; }
    // Replaces the whole record under edit (cut or blank-padded to a full record).
    void SetRecordText(const std::string& text);

    DbfTable& table_;

private:
    std::string text_;
    std::string& result_;
    QGridLayout* body_{nullptr};
};

}  // namespace velmora
