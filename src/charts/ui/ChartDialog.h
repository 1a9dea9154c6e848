#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "engine/ChartRecord.h"
#include "engine/text/TextUtil.h"
#include "places/TimeShiftFinding.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace velmora {

class DateField;
class TimeField;
class RealField;
struct Options;

// What the chart dialog needs from the localities and time-shift tables. Either may throw
// FileError; the dialog then shows the file-error box and goes on.
struct ChartDialogServices {
    // Name of the country with that dialling code, "" when the table has none.
    std::function<std::string(int countryCode)> countryName;
    // The automatic time shift of the record's date, time and place, where it came from and
    // whether it is certain.
    std::function<TimeShiftFinding(const ChartRecord& record)> findTimeShift;
    // Lets the user choose a locality for the text typed in the locality field (CP1252) and
    // copies it into the record; true when one was copied. Without it typing opens nothing.
    std::function<bool(const std::string& text, ChartRecord& record, QWidget* owner)>
        chooseLocality;
    // The names of the localities beginning with a text (CP1252), offered while typing.
    std::function<std::vector<std::string>(const std::string& text)> localityNames;
};

// The "New" dialog (resource "NEWCHART") over a working copy of one chart's birth data.
class ChartDialog : public QDialog {
    Q_OBJECT

public:
    ChartDialog(const ChartRecord& record, int dateOrder, ChartDialogServices services,
                QWidget* parent = nullptr);

    const ChartRecord& record() const { return record_; }

    // Runs the dialog on a copy of the record; only on OK is the copy written back.
    static bool EditChart(ChartRecord& record, int dateOrder, const ChartDialogServices& services,
                          QWidget* parent);
    // Fills the record with the clock's date and time and the options' default locality,
    // then edits it.
    static bool NewChart(ChartRecord& record, const Options& options,
                         const ChartDialogServices& services, const LocalClock& clock,
                         QWidget* parent);

public slots:
    void accept() override;

private:
    void RefreshLocality();
    // Shows under the time-shift field where an automatic shift for the dialog's current
    // place, date and time would come from; nothing when the field holds a typed shift or the
    // date or time is not complete.
    void RefreshProvenance();
    void ShowProvenance(const TimeShiftFinding& finding);
    bool AcceptTimeShift();
    bool AcceptNames();
    bool AcceptPlace();

    ChartRecord record_;
    int dateOrder_{0};
    ChartDialogServices services_;
    bool tableErrorShown_{false};
    QLineEdit* name_{nullptr};
    QLineEdit* firstName_{nullptr};
    QLineEdit* remark_{nullptr};
    QRadioButton* man_{nullptr};
    QRadioButton* woman_{nullptr};
    QLineEdit* locality_{nullptr};
    QLabel* longitude_{nullptr};
    QLabel* latitude_{nullptr};
    QLabel* countryCode_{nullptr};
    QLabel* areaCode_{nullptr};
    QLabel* countryName_{nullptr};
    DateField* date_{nullptr};
    TimeField* time_{nullptr};
    RealField* timeShift_{nullptr};
    QLabel* provenance_{nullptr};  // "115": where the automatic shift comes from
};

}  // namespace velmora
