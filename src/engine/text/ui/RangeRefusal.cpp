#include "engine/text/ui/RangeRefusal.h"

#include <QLineEdit>
#include <QMessageBox>

#include "platform/AnsiText.h"

namespace velmora {

bool AcceptInRange(QLineEdit* field, double value, RealRange range) {
    if (IsInRealRange(value, range)) return true;
    QMessageBox box(QMessageBox::Warning, FromAnsi(kRangeErrorCaption),
                    FromAnsi(RealRangeErrorText(range)), QMessageBox::Ok, field->window());
    box.setObjectName(QStringLiteral("Validator"));
    box.exec();
    field->setFocus();
    field->selectAll();
    return false;
}

}  // namespace velmora
