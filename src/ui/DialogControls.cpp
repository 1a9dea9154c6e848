/*
 * Builds dialog controls whose object names are the decimal text of their ids, so a control can be
 * looked up by name from its id, plus the shared OK and Cancel row.
 */
#include "ui/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

QCheckBox* MakeCheck(QWidget* parent, int id, const QString& text) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::number(id));
    return check;
}

QRadioButton* MakeRadio(QWidget* parent, QButtonGroup* group, int id, const QString& text) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::number(id));
    // The id doubles as the button id inside the group, so the group's checkedId() yields the
    // chosen control's id.
    group->addButton(radio, id);
    return radio;
}

// OK and Cancel are named "1" and "2"; the leading stretch pushes them right, and the caller must
// add the returned layout to a dialog layout, which then owns it.
QHBoxLayout* MakeOkCancel(QDialog* dialog) {
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("2"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace velmora
