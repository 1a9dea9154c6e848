#pragma once

#include <QString>

class QButtonGroup;
class QCheckBox;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QWidget;

// Small builders shared by the dialogs: controls named by their ids and the OK and Cancel row.
namespace velmora {

QCheckBox* MakeCheck(QWidget* parent, int id, const QString& text);
// A radio button in an exclusive group of its own kind (one group per setting).
QRadioButton* MakeRadio(QWidget* parent, QButtonGroup* group, int id, const QString& text);
// OK (1, the default button) and Cancel (2), wired to accept and reject, in a row.
QHBoxLayout* MakeOkCancel(QDialog* dialog);

}  // namespace velmora
