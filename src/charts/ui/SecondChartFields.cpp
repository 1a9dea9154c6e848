#include "charts/ui/SecondChartFields.h"

#include <QDialog>
#include <QMessageBox>

#include "engine/text/FileError.h"
#include "engine/text/ui/FileErrorBox.h"
#include "places/Locality.h"
#include "platform/AnsiText.h"

namespace velmora {

IntegerRangeField* MakeIntegerField(IntegerFieldLimits limits, QWidget* parent) {
    return new IntegerRangeField(limits.width, IntegerRange{limits.minimum, limits.maximum},
                                 EmptyText::kRefused, parent);
}

SecondChartLocalityField::SecondChartLocalityField(ChartRecord& record, LocalityChooser chooser,
                                                   QWidget* parent)
    : QLineEdit(parent), record_(record), chooser_(std::move(chooser)) {
    setMaxLength(kLocalityFieldLimit);
    ShowLocality();
    // Only the user's typing counts; the field's own refills do not call the check again.
    connect(this, &QLineEdit::textEdited, this, &SecondChartLocalityField::TextEdited);
}

void SecondChartLocalityField::ShowLocality() { setText(FromAnsi(LocalityName(record_))); }

void SecondChartLocalityField::TextEdited(const QString& text) {
    if (!chooser_ || choosing_) return;
    const std::string typed = ToAnsi(text);
    switch (LocalityValidatorStep(typed, LocalityName(record_))) {
        case LocalityFieldStep::kNothing:
            return;
        case LocalityFieldStep::kShowLocality:
            break;
        case LocalityFieldStep::kChooseThenShow:
            choosing_ = true;
            try {
                chooser_(typed, record_, window());
            } catch (const FileError& error) {
                ShowFileError(error, window());
            } catch (const std::exception& failure) {
                QMessageBox::critical(window(), window()->windowTitle(),
                                      QString::fromLocal8Bit(failure.what()));
            }
            choosing_ = false;
            break;
    }
    ShowLocality();
}

}  // namespace velmora
