#include "places/ui/LocalityValidator.h"

#include <QLineEdit>
#include <QMessageBox>
#include <exception>

#include "engine/text/Cp1252.h"
#include "engine/text/FileError.h"
#include "engine/text/ui/FileErrorBox.h"
#include "places/Locality.h"

namespace velmora {

LocalityValidator::LocalityValidator(QLineEdit* field, ChartRecord& record, LocalityChooser chooser)
    : QObject(field), field_(field), record_(record), chooser_(std::move(chooser)) {
    connect(field_, &QLineEdit::textEdited, this, &LocalityValidator::Edited);
}

void LocalityValidator::Edited(const QString& text) {
    const std::string typed = Utf8ToCp1252(text.toStdString());
    const LocalityFieldStep step = LocalityValidatorStep(typed, LocalityName(record_));
    if (step == LocalityFieldStep::kNothing) return;
    if (step == LocalityFieldStep::kChooseThenShow && chooser_) {
        QWidget* owner = field_->window();
        try {
            if (chooser_(typed, record_, owner)) emit localityChosen();
        } catch (const FileError& error) {
            ShowFileError(error, owner);
        } catch (const std::exception& failure) {
            QMessageBox::critical(owner, owner->windowTitle(),
                                  QString::fromLocal8Bit(failure.what()));
        }
    }
    field_->setText(QString::fromStdString(Cp1252ToUtf8(LocalityName(record_))));
}

}  // namespace velmora
