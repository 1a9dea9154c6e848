#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "engine/ChartRecord.h"

class QCompleter;
class QLineEdit;
class QStringListModel;
class QWidget;

namespace velmora {

// Lets the user choose a locality for the text (CP1252) and copies it into the record; true
// when one was copied. May throw FileError.
using LocalityChooser =
    std::function<bool(const std::string& text, ChartRecord& record, QWidget* owner)>;

// The names (CP1252) of localities that begin with the text, for the field's completion.
using LocalityNames = std::function<std::vector<std::string>(const std::string& text)>;

// The input check of a locality edit field, bound to the record its dialog fills. While the
// user types, the field offers the names of the table that begin with the text; the text is
// looked up when the user confirms it (Enter, Tab, a name picked from the offer, or OK of the
// dialog): a name that only one locality has is taken at once, any other text opens the
// localities browser on its first match. The field then shows the record's locality again,
// the chosen one, or the previous one after Cancel. Texts the program sets are not checked.
class LocalityValidator : public QObject {
    Q_OBJECT

public:
    LocalityValidator(QLineEdit* field, ChartRecord& record, LocalityChooser chooser,
                      LocalityNames names = {});

    // Looks up a typed text that is not yet the record's locality; true when the field now
    // shows the record's locality (nothing was pending, or a locality was chosen).
    bool ResolvePending();

signals:
    // A locality was copied into the record (its codes and coordinates changed).
    void localityChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Edited(const QString& text);
    bool Pending() const;

    QLineEdit* field_{nullptr};
    ChartRecord& record_;
    LocalityChooser chooser_;
    LocalityNames names_;
    QCompleter* completer_{nullptr};
    QStringListModel* offered_{nullptr};
    bool resolving_{false};
};

}  // namespace velmora
