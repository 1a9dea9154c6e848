/*
 * Shows a FileError modally, captioned by its code's text.
 */
#include "engine/text/ui/FileErrorBox.h"

#include <QMessageBox>

#include "engine/text/FileError.h"
#include "platform/AnsiText.h"

namespace velmora {

void ShowFileError(const FileError& error, QWidget* parent) {
    // exec blocks until OK is pressed, so the caller resumes only afterwards.
    QMessageBox box(QMessageBox::NoIcon, FromAnsi(ErrorText(error.code())),
                    FromAnsi(ErrorText(error)), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("FileError"));
    box.exec();
}

}  // namespace velmora
