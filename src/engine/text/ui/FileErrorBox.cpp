#include "engine/text/ui/FileErrorBox.h"

#include <QMessageBox>

#include "engine/text/FileError.h"

namespace velmora {

void ShowFileError(const FileError& error, QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(ErrorText(error.code())),
                    QString::fromStdString(ErrorText(error)), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("FileError"));
    box.exec();
}

}  // namespace velmora
