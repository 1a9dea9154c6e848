/*
 * Holds the screen-free rules of the settings dialogs as free functions over plain values and
 * Options. Field texts are cut to their typed widths and read by the number rule. Margins pass
 * through one clamping helper both when typed and when converted between units. The default
 * locality makes a round trip through a scratch chart record: LocalityScratch before the dialog
 * and TakeLocality after it.
 */
#include "settings/OptionsDialogRules.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/ChartEngine.h"
#include "engine/text/EntryFields.h"
#include "engine/text/FixedText.h"
#include "engine/text/NumberRule.h"

namespace velmora {

namespace {

// Indexed by aspect kind minus one, so entry 0 belongs to kind 1; OrbColumnTitle does the shift.
constexpr std::array<const char*, kAspectKindCount> kOrbColumnTitles = {
    "Conjun ction", "Sex tile",    "Square",    "Tri gone",     "Oppos ition",
    "Semi sextile", "Semi square", "Quin tile", "Sexqui-squar", "Quinconce"};

// Also indexed by kind minus one; GraphColorNames puts these after the point names, at list
// positions 16 to 25.
constexpr std::array<const char*, kAspectKindCount> kColorAspectNames = {
    "Conjunction ", "Sextile  ",    "Square",    "Trigone  ",    "Opposition  ",
    "Semi-sextile", "Semi-square ", "Quintile ", "Sexqui-squar", "Quinconce"};

// Indexed directly by the stored analysis kind 0..7, with no shift, unlike the two tables above.
constexpr std::array<const char*, kAnalysisFileCount> kAnalysisKinds = {
    "Birth chart",
    "Transits",
    "Compare to day",
    "Compare two charts",
    "Solar revolution",
    "Progression",
    "Compare solaire revolution",
    "Compare progression"};

// Rows: from pica, cm, inch; columns: to pica, cm, inch.
constexpr double kMarginFactors[3][3] = {{1.0, 0.254, 0.1}, {3.9, 1.0, 0.39}, {10.0, 2.54, 1.0}};

// Keeps the index into kMarginFactors within its three rows and columns, so an unknown unit never
// reads past the table.
int UnitIndex(int unit) { return unit >= 0 && unit <= 2 ? unit : kMarginPica; }

int16_t ToStoredMargin(double value) {
    // A typed or converted value beyond what the record holds keeps the nearest it can hold.
    const double rounded = std::nearbyint(value);
    // A NaN or infinite result gives 0, not a limit.
    if (!std::isfinite(rounded)) return 0;
    // Example: 400.00 typed as a margin is 40000, which is held at 32767.
    if (rounded > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (rounded < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(rounded);
}

}  // namespace

OrbField OrbFieldOf(int kind, int point) {
    OrbField field;
    // Ids stay distinct because point never reaches 20. For example, kind 3 and point 5 give id
    // 165, x 180 and y 136, with columns 48 pixels apart and rows 24 apart.
    field.id = 20 * kind + point + 100;
    field.kind = kind;
    field.point = point;
    field.x = 48 * kind + 36;
    field.y = 24 * point + 16;
    return field;
}

std::array<OrbField, kOrbFieldCount> OrbFields() {
    std::array<OrbField, kOrbFieldCount> fields;
    std::size_t next = 0;
    // Field (kind, point) lands at index (kind - 1) * kOrbRows + point - 1.
    for (int kind = 1; kind <= kAspectKindCount; ++kind)
        for (int point = 1; point <= kOrbRows; ++point) fields[next++] = OrbFieldOf(kind, point);
    return fields;
}

std::string OrbColumnTitle(int kind) {
    // Kinds outside 1..10 give an empty title instead of reading outside the table.
    if (kind < 1 || kind > kAspectKindCount) return {};
    return kOrbColumnTitles[static_cast<std::size_t>(kind - 1)];
}

int ReadOrb(std::string_view text) { return FieldInteger(text.substr(0, kOrbFieldLimit)); }

bool IsInRange(std::string_view text, long minimum, long maximum) {
    // An empty field passes, so the user may clear it.
    if (text.empty()) return true;
    const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    // A lone minus sign fails, and the digit loop refuses a plus sign, spaces or a decimal point.
    if (digits.empty()) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for long makes from_chars report an error, so a twenty-digit number is
    // refused whatever the range.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    return value >= minimum && value <= maximum;
}

std::string RangeMessage(long minimum, long maximum) {
    return "Value is not in the range " + std::to_string(minimum) + " to " +
           std::to_string(maximum) + ".";
}

std::string ShowZoom(double zoom) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, zoom, std::chars_format::fixed, 2);
    // If to_chars reports an error, the field shows 1.00.
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("1.00");
    // With two decimals, a finite value already has at least four characters, so only shorter
    // texts such as "nan" or "inf" get padded. Values from 10 up show five or more characters and
    // are not cut.
    if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
    return text;
}

double ReadZoom(std::string_view text) {
    const double zoom = FieldReal(text.substr(0, kZoomReadLimit));
    // Only exactly 0 is replaced; a negative reading is returned as it is.
    return zoom == 0.0 ? 1.0 : zoom;
}

int16_t ReadMargin(std::string_view text) {
    // Example: "12.345" is cut to "12.34", read as 12.34 and stored as 1234.
    return ToStoredMargin(ReadReal(text.substr(0, kMarginFieldWidth)) * 100.0);
}

// The row is the source unit and the column the target, and each unit to itself is 1.0.
double MarginFactor(int from, int to) { return kMarginFactors[UnitIndex(from)][UnitIndex(to)]; }

// Example: inch to cm is 2.54, so a stored 100 (1.00 inch) becomes 254.
int16_t ConvertMargin(int16_t margin, int from, int to) {
    return ToStoredMargin(margin * MarginFactor(from, to));
}

void ConvertMargins(Options& options, int oldUnit) {
    const int newUnit = options.marginUnit;
    // Equal units leave the margins untouched, so no rounding happens.
    if (newUnit == oldUnit) return;
    // Each of the four margins is converted and clamped on its own.
    for (int16_t* margin :
         {&options.marginLeft, &options.marginRight, &options.marginTop, &options.marginBottom})
        *margin = ConvertMargin(*margin, oldUnit, newUnit);
}

// A text of 99 characters or fewer is kept whole.
std::string FooterOf(std::string_view typed) { return std::string(typed.substr(0, kFooterKept)); }

ChartRecord LocalityScratch(const Options& options) {
    // Value-initialised, so every field the locality does not fill is zero.
    ChartRecord scratch{};
    SetFieldText(scratch.locality, FieldText(options.defaultLocality));
    scratch.latitude = options.defaultLatitude;
    scratch.longitude = options.defaultLongitude;
    scratch.areaCode = options.defaultAreaCode;
    scratch.countryCode = options.defaultCountryCode;
    return scratch;
}

void TakeLocality(Options& options, const ChartRecord& scratch) {
    // The name is cut to 20 characters, and StoreText then also stops one byte short of the
    // field's size.
    StoreText(options.defaultLocality, FieldText(scratch.locality).substr(0, 20));
    options.defaultLatitude = scratch.latitude;
    options.defaultLongitude = scratch.longitude;
    options.defaultAreaCode = scratch.areaCode;
    options.defaultCountryCode = scratch.countryCode;
}

std::string AnalysisBaseName(std::string_view path) {
    constexpr std::string_view kExtension = ".eng";
    // The path must be longer than the extension, so a bare ".eng" is kept whole.
    if (path.size() > kExtension.size()) {
        const std::string_view tail = path.substr(path.size() - kExtension.size());
        bool matches = true;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            // Only ASCII capitals are folded, and only for the comparison; the returned text keeps
            // its case, so "Chart.ENG" gives "Chart".
            const char c =
                tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] + 32) : tail[i];
            matches = matches && c == kExtension[i];
        }
        if (matches) path.remove_suffix(kExtension.size());
    }
    return std::string(path);
}

std::array<std::string, kEditableGraphColors> GraphColorNames() {
    std::array<std::string, kEditableGraphColors> names;
    // Positions 0..3 hold the fixed parts, 4..15 the long names of points 1..12, and 16..25 the
    // aspect kinds 1..10, which fills all 26.
    names[0] = "Background";
    names[1] = "Text";
    names[2] = "Base";
    names[3] = "Houses";
    for (int point = 1; point <= 12; ++point)
        names[static_cast<std::size_t>(3 + point)] = std::string(PointLongName(point));
    for (int kind = 1; kind <= kAspectKindCount; ++kind)
        names[static_cast<std::size_t>(15 + kind)] =
            kColorAspectNames[static_cast<std::size_t>(kind - 1)];
    return names;
}

std::string_view AnalysisKindName(int kind) {
    // An unknown kind gives an empty view; a valid one views a string literal, so it never
    // dangles.
    if (kind < 0 || kind >= kAnalysisFileCount) return {};
    return kAnalysisKinds[static_cast<std::size_t>(kind)];
}

}  // namespace velmora
