#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "engine/ChartRecord.h"
#include "places/BrowserList.h"
#include "places/Locality.h"

class QListWidget;
class QScrollBar;

namespace velmora {

class CityTable;

// The localities browser (resource "DATAFILE", caption "Localities"): 51 lines of city.dbf
// around a record, a scroll bar over the whole table, and New, Modify and Delete, which change
// the table at once. On OK the index variable receives the selected record, -1 when no line is
// selected.
class LocalitiesBrowser : public QDialog {
    Q_OBJECT

public:
    // `index` holds the record to start at; the countries tables come from dataDir.
    LocalitiesBrowser(CityTable& table, int32_t& index, const std::string& dataDir,
                      QWidget* parent = nullptr);

    const BrowserList& list() const { return list_; }

public slots:
    void accept() override;

private:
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
    QListWidget* lines_{nullptr};
    QScrollBar* scrollBar_{nullptr};
};

// The browser as the localities lookup uses it: run modally, owned by `owner`.
class DialogLocalityBrowser : public LocalityBrowser {
public:
    DialogLocalityBrowser(QWidget* owner, std::string dataDir);
    bool Browse(CityTable& table, int32_t& index) override;

private:
    QWidget* owner_{nullptr};
    std::string dataDir_;
};

// Searches city.dbf in dataDir for the text, lets the user choose in the browser and copies the
// chosen locality into the record; true when one was copied. File errors are thrown.
bool ChooseLocalityInBrowser(QWidget* owner, const std::string& dataDir, const std::string& text,
                             ChartRecord& record);

// The localities editor: the browser from the first locality on, to view, add, modify and
// delete localities; what is chosen goes nowhere.
void EditLocalities(QWidget* owner, const std::string& dataDir);

}  // namespace velmora
