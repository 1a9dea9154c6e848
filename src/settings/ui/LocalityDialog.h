#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "engine/ChartRecord.h"
#include "places/ui/LocalityValidator.h"
#include "settings/Options.h"

class QLineEdit;
class QRadioButton;

namespace velmora {

// Lets the user pick a locality for a typed text and copies it into the record; true when a
// locality was copied. May throw FileError (the localities table).
// "Lieu" (resource OPT_PLACE): the default locality, the unit of the page margins and the
// date order. The locality is edited through a scratch chart record; typing a name opens the
// localities browser when a chooser is given, else the typed name is taken as it is.
class LocalityDialog : public QDialog {
    Q_OBJECT

public:
    LocalityDialog(const Options& options, LocalityChooser chooser, QWidget* parent = nullptr);
    const Options& options() const { return buffer_; }
    const ChartRecord& scratch() const { return scratch_; }

public slots:
    void accept() override;

private:
    void LocalityEdited(const QString& text);

    Options buffer_;
    ChartRecord scratch_{};
    LocalityChooser chooser_;
    QLineEdit* locality_{nullptr};
    std::array<QRadioButton*, 3> units_{};   // 201 + marginUnit
    std::array<QRadioButton*, 2> orders_{};  // 301 + dateOrder
};

}  // namespace velmora
