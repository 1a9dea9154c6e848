#pragma once

#include <string>
#include <vector>

#include "places/CountryTable.h"
#include "places/ui/RecordDialog.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace velmora {

class CityTable;
class RealField;

// The new-town dialog (resource "CITYFILENEW", caption "New town"): a locality of city.dbf
// field by field, the country chosen from the countries table, which the dialog keeps open
// while it exists (countrye.dbf in dataDir).
class NewTownDialog : public RecordDialog {
    Q_OBJECT

public:
    NewTownDialog(CityTable& table, const std::string& dataDir, std::string& text,
                  QWidget* parent = nullptr);

protected:
    bool StoreControls() override;

private:
    CountryTable countries_;
    std::vector<std::string> countryEntries_;  // countries record texts, CP1252
    QLineEdit* name_{nullptr};
    QComboBox* country_{nullptr};
    QLineEdit* area_{nullptr};
    RealField* latitude_{nullptr};
    QRadioButton* north_{nullptr};
    QRadioButton* south_{nullptr};
    RealField* longitude_{nullptr};
    QRadioButton* east_{nullptr};
    QRadioButton* west_{nullptr};
    QLineEdit* population_{nullptr};
};

}  // namespace velmora
