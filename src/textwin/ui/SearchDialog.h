#pragma once

#include <QDialog>

class QLineEdit;

namespace velmora {

// The "Search" dialog (resource "SEARCHTEXT"): one edit control (100) of at most 80
// characters that starts with the last search text.
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    SearchDialog(const QString& searchText, QWidget* parent = nullptr);
    QString searchText() const;

private:
    QLineEdit* edit_{nullptr};
};

}  // namespace velmora
