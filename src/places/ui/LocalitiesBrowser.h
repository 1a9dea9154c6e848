#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "engine/ChartRecord.h"
#include "places/BrowserList.h"
#include "places/Locality.h"

class QLineEdit;
class QListWidget;
class QScrollBar;

namespace velmora {

class CityTable;

// The localities browser (resource "DATAFILE", caption "Localities"): 51 lines of city.dbf
// around a record, a scroll bar over the whole table, and New, Modify and Delete, which change
// the table at once. On OK the index variable receives the selected record, -1 when no line is
// selected. A search line (control 106) goes on with what was typed in the field that opened
// the browser: each change selects the first locality that begins with it, so typing on and
// Enter takes the locality typed. The arrow keys and Page Up/Down move the selection through
// the whole table, not only the 51 lines shown.
class LocalitiesBrowser : public QDialog {
    Q_OBJECT

public:
    // `index` holds the record to start at; the countries tables come from dataDir.
    LocalitiesBrowser(CityTable& table, int32_t& index, const std::string& dataDir,
                      QWidget* parent = nullptr, const std::string& typed = std::string());

    const BrowserList& list() const { return list_; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Searched(const QString& text);
    // Moves the selection by `step` records, within the table.
    void MoveSelection(int step);
    int VisibleLines() const;
    void FitToScreen();
    void Scrolled(int position);
    void NewTown();
    void ModifyTown();
    void DeleteTown();
    void ScrollToRecord(int32_t index);
    // Shows the list's lines again, then its selection.
    void ShowLines();
    void ShowSelection();
    void ShowError();

    CityTable& table_;
    int32_t& index_;
    std::string dataDir_;
    BrowserList list_;
    QLineEdit* search_{nullptr};
    QListWidget* lines_{nullptr};
    QScrollBar* scrollBar_{nullptr};
};

// The browser as the localities lookup uses it: run modally, owned by `owner`.
class DialogLocalityBrowser : public LocalityBrowser {
public:
    // `typed` (CP1252) is what the user typed in the field that opens the browser.
    DialogLocalityBrowser(QWidget* owner, std::string dataDir, std::string typed = std::string());
    bool Browse(CityTable& table, int32_t& index) override;

private:
    QWidget* owner_{nullptr};
    std::string dataDir_;
    std::string typed_;
};

// Searches city.dbf in dataDir for the text, lets the user choose in the browser and copies the
// chosen locality into the record; true when one was copied. File errors are thrown.
bool ChooseLocalityInBrowser(QWidget* owner, const std::string& dataDir, const std::string& text,
                             ChartRecord& record);

// The localities editor: the browser from the first locality on, to view, add, modify and
// delete localities; what is chosen goes nowhere.
void EditLocalities(QWidget* owner, const std::string& dataDir);

}  // namespace velmora
