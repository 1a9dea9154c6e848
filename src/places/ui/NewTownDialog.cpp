/*
 * Edits one city-table record as separate controls. The constructor splits the record text into a
 * TownEntry and fills the controls from it. It lists the countries table's entries in a combo box,
 * in the same order as countryEntries_, which StoreControls uses to map the current index back to
 * an entry. On OK, StoreControls reads every control into a fresh TownEntry and refuses
 * out-of-range coordinates. It then lets BuildTownRecord assemble the record text, which
 * SetRecordText fits into the record under edit. Each control's object name is its number, from
 * 101 to 110.
 */
#include "places/ui/NewTownDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <algorithm>

#include "engine/text/ui/RangeRefusal.h"
#include "engine/text/ui/RealField.h"
#include "places/CityTable.h"
#include "places/TownRecord.h"
#include "platform/AnsiText.h"

namespace velmora {
namespace {

// An edit that takes no more characters than are stored of it.
QLineEdit* MakeEdit(QWidget* parent, int id, const std::string& text, int limit) {
    auto* edit = new QLineEdit(FromAnsi(text), parent);
    edit->setObjectName(QString::number(id));
    // A limit below 1 is raised to 1, so the edit always accepts at least one character.
    edit->setMaxLength(std::max(limit, 1));
    return edit;
}

QRadioButton* MakeRadio(QWidget* parent, int id, const char* text, QButtonGroup* group) {
    auto* radio = new QRadioButton(FromAnsi(text), parent);
    radio->setObjectName(QString::number(id));
    group->addButton(radio);
    return radio;
}

// Entry widths of the latitude and longitude fields; both show 2 decimals.
constexpr int kLatitudeWidth = 5;
// The widths count the decimal point and both decimals: a width of 5 holds 45.50, and a width of 6
// holds 123.25.
constexpr int kLongitudeWidth = 6;

}  // namespace

NewTownDialog::NewTownDialog(CityTable& table, const std::string& dataDir, std::string& text,
                             QWidget* parent)
    : RecordDialog(table, text, parent), countries_(dataDir) {
    setObjectName(QStringLiteral("CITYFILENEW"));
    setWindowTitle(QStringLiteral("New town"));
    const TownEntry entry = TownEntryFromRecord(table_, recordText());

    // The name edit takes one character fewer than the stored field length; the area and
    // population edits take the full length.
    name_ = MakeEdit(this, 101, entry.name, table_.FieldLength(kCityName) - 1);
    country_ = new QComboBox(this);
    country_->setObjectName(QStringLiteral("102"));
    countryEntries_ = CountryEntries(countries_);
    for (const std::string& countryEntry : countryEntries_) {
        country_->addItem(FromAnsi(countryEntry));
    }
    // The match uses the raw country field text, padding included, as GetFieldText returns it.
    country_->setCurrentIndex(SelectCountryEntry(countryEntries_, GetFieldText(kCityCountry)));
    area_ = MakeEdit(this, 103, entry.areaCode, table_.FieldLength(kCityArea));

    latitude_ = new RealField(kLatitudeWidth, 2, this);
    latitude_->setObjectName(QStringLiteral("104"));
    latitude_->Show(entry.latitude);
    auto* latitudeGroup = new QButtonGroup(this);
    // Both radios share one button group, so exactly one of North and South is checked. The
    // hemisphere travels in entry.north, apart from the number read from latitude_.
    north_ = MakeRadio(this, 105, "North", latitudeGroup);
    south_ = MakeRadio(this, 106, "South", latitudeGroup);
    (entry.north ? north_ : south_)->setChecked(true);

    longitude_ = new RealField(kLongitudeWidth, 2, this);
    longitude_->setObjectName(QStringLiteral("107"));
    longitude_->Show(entry.longitude);
    auto* longitudeGroup = new QButtonGroup(this);
    east_ = MakeRadio(this, 108, "East", longitudeGroup);
    west_ = MakeRadio(this, 109, "West", longitudeGroup);
    (entry.east ? east_ : west_)->setChecked(true);

    population_ = MakeEdit(this, 110, entry.population, table_.FieldLength(kCityPopulation));
    // A table without a population field has nothing to show or store here.
    population_->setEnabled(table_.FieldCount() >= kCityPopulation);

    // Column 0 holds the labels, column 1 the edits, and columns 2 and 3 the hemisphere radios.
    // The name and country rows span columns 1 to 3. The row index advances after the last widget
    // of each row.
    QGridLayout* grid = Body();
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Locality"), this), row, 0);
    grid->addWidget(name_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Country"), this), row, 0);
    grid->addWidget(country_, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Area code"), this), row, 0);
    grid->addWidget(area_, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Latitude"), this), row, 0);
    grid->addWidget(latitude_, row, 1);
    grid->addWidget(north_, row, 2);
    grid->addWidget(south_, row++, 3);
    grid->addWidget(new QLabel(QStringLiteral("Longitude"), this), row, 0);
    grid->addWidget(longitude_, row, 1);
    grid->addWidget(east_, row, 2);
    grid->addWidget(west_, row++, 3);
    grid->addWidget(new QLabel(QStringLiteral("Population"), this), row, 0);
    grid->addWidget(population_, row++, 1);
}

bool NewTownDialog::StoreControls() {
    TownEntry entry;
    entry.name = ToAnsi(name_->text());
    const int chosen = country_->currentIndex();
    // An empty combo reports index -1, which leaves countrySelected false and countryEntry unset.
    entry.countrySelected = chosen >= 0 && chosen < static_cast<int>(countryEntries_.size());
    if (entry.countrySelected) entry.countryEntry = countryEntries_[static_cast<size_t>(chosen)];
    entry.areaCode = ToAnsi(area_->text());
    entry.latitude = latitude_->Read();
    entry.north = north_->isChecked();
    entry.longitude = longitude_->Read();
    entry.east = east_->isChecked();
    entry.population = ToAnsi(population_->text());
    // Every control is read before the range checks. A failed check returns false, which keeps the
    // dialog open with the user's input.
    if (!AcceptInRange(latitude_, entry.latitude, kLatitudeRange)) return false;
    if (!AcceptInRange(longitude_, entry.longitude, kLongitudeRange)) return false;
    const std::optional<std::string> built = BuildTownRecord(table_, recordText(), entry);
    if (!built) {
        // Written into a field too narrow for it, the number would read back as another one.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Coordinate incorrect"),
                        QStringLiteral("The latitude or the longitude does not fit its field."),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("CoordinateIncorrect"));
        box.exec();
        return false;
    }
    // Only a fully built record replaces the record under edit. RecordDialog::accept then copies
    // it to the caller.
    SetRecordText(*built);
    return true;
}

}  // namespace velmora
