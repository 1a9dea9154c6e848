/*
 * Builds the search dialog in code: a label, a line edit preset with the last search text and
 * limited in length, and OK and Cancel buttons tied to accept and reject. After exec, searchText
 * reads the edit's current text.
 */
#include "textwin/ui/SearchDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "textwin/TextWindowModel.h"

namespace velmora {

SearchDialog::SearchDialog(const QString& searchText, QWidget* parent) : QDialog(parent) {
    // The object names carry the resource and control identifiers of the dialog.
    setObjectName(QStringLiteral("SEARCHTEXT"));
    setWindowTitle(QStringLiteral("Search"));
    edit_ = new QLineEdit(searchText, this);
    edit_->setObjectName(QStringLiteral("100"));
    // Typing is capped at the same limit that SetSearchText cuts to.
    edit_->setMaxLength(static_cast<int>(kSearchTextLimit));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    // The default button lets Enter accept the dialog.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Find text"), this));
    layout->addWidget(edit_);
    auto* buttons = new QHBoxLayout;
    // The stretch pushes both buttons to the right end of their row.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Adding the row to the dialog's layout gives the buttons their place under the edit.
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString SearchDialog::searchText() const { return edit_->text(); }

}  // namespace velmora
