#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "engine/ChartRecord.h"

class QLineEdit;
class QWidget;

namespace velmora {

// Lets the user choose a locality for the text (CP1252) and copies it into the record; true
// when one was copied. May throw FileError.
using LocalityChooser =
    std::function<bool(const std::string& text, ChartRecord& record, QWidget* owner)>;

// The input check of a locality edit field, bound to the record its dialog fills. From the
// third character typed, a text that is not the record's locality opens the localities browser
// on it; the field then shows the record's locality again, the chosen one after OK, the
// previous one after Cancel. Only typing counts: texts the program sets are not checked.
class LocalityValidator : public QObject {
    Q_OBJECT

public:
    LocalityValidator(QLineEdit* field, ChartRecord& record, LocalityChooser chooser);

signals:
    // A locality was copied into the record (its codes and coordinates changed).
    void localityChosen();

private:
    void Edited(const QString& text);

    QLineEdit* field_{nullptr};
    ChartRecord& record_;
    LocalityChooser chooser_;
};

}  // namespace velmora
