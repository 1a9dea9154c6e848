/*
 * Reads and writes AAF chart files. Reading converts the bytes to CP1252 and runs one AafReader
 * over the lines. Header lines open chunks, later lines extend the open chunk, and each closed
 * chunk is attached to the pending record, which an #A93 chunk starts. The next #A93 line or the
 * end of the text turns that record into a chart or a refusal. A chart takes its fields from #A93,
 * then from #B93, unless a #VELMORA line replaces the #B93 values. Writing emits each record with
 * the same d.mm angle helpers the reader parses.
 */
#include "exchange/AafCodec.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/TimeScales.h"
#include "engine/text/FixedText.h"
#include "exchange/AafCountries.h"
#include "exchange/ChartJson.h"
#include "exchange/ExchangeText.h"

namespace velmora {

namespace {

// The ids include the colon because Read stores a header's id as the text up to and including its
// first colon.
constexpr std::string_view kA93 = "#A93:";
constexpr std::string_view kB93 = "#B93:";
constexpr std::string_view kComment = "#COM:";
constexpr std::string_view kOwn = "#VELMORA:";
constexpr size_t kA93Needed = 5;  // name, first name, sex, date, time; place and country optional
constexpr size_t kB93Needed = 3;  // julian day, latitude, longitude; zone and daylight optional
// Country, area, zodiac, house system, shift, latitude and longitude; name, first name and place
// may follow as fields 7 to 9.
constexpr size_t kOwnFields = 7;

// Always gives at least one field: empty data gives one empty field, and "a,,b" gives three, each
// trimmed. When no comma is left, comma - start wraps to a huge count, which substr clamps to the
// end.
std::vector<std::string_view> SplitFields(std::string_view data) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = data.find(',', start);
        fields.push_back(TrimBlanks(data.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

// "*" marks an unknown value.
std::string_view Known(std::string_view field) { return field == "*" ? std::string_view{} : field; }

// Degrees (or hours) and minutes as the d.mm number they name, read from its own text so that
// 49n05 gives exactly the double of 49.05.
double DegreesMinutes(long long whole, int minutes) {
    char text[48];
    // Whole 49 and minutes 5 give "49.05"; minutes are printed with two digits, so 0..99 keeps the
    // d.mm form.
    std::snprintf(text, sizeof text, "%lld.%02d", whole, minutes);
    return *WholeDecimal(text);
}

// Without a zone, the julian day of the birth (universal time) still tells the shift: the
// minutes between it and the julian day of the local date and time. Nothing when the field is
// unknown or the two lie more than a day apart (another calendar, say).
std::optional<double> ShiftOfJulianDay(std::string_view text, DateTimeBlock time) {
    const auto julianDay = WholeDecimal(TrimBlanks(text));
    if (!julianDay) return std::nullopt;
    double localDay = 0.0;
    // Only the julian day left in localDay is used here.
    JulianCenturies(time, time.hour + time.minute / 60.0, localDay);
    // Universal time minus local time, in minutes, is positive west of Greenwich, matching the
    // positive-west shift: a julian day 60 minutes after the local one gives 60.
    const double minutes = std::nearbyint((*julianDay - localDay) * 24.0 * 60.0);
    // Written as a negated comparison so that a NaN difference is refused as well.
    if (!(std::fabs(minutes) <= 24.0 * 60.0)) return std::nullopt;
    const auto magnitude = static_cast<long long>(std::fabs(minutes));
    // Whole minutes become h.mm, with the sign put back afterwards: -90 minutes gives -1.30.
    const double value = DegreesMinutes(magnitude / 60, static_cast<int>(magnitude % 60));
    return minutes < 0 ? -value : value;
}

// "<degrees><letter><minutes>[:<seconds>]" with one of the two letters; the seconds round to
// the nearest minute. Positive for `positive`, negative for `negative`.
std::optional<double> ReadAngle(std::string_view text, char positive, char negative, int limit) {
    text = TrimBlanks(text);
    // Both letters are searched in lower and upper case, so "49N05" reads like "49n05". A letter
    // at position 0 means no degrees, which is refused.
    const size_t letter = text.find_first_of(
        std::string{positive, negative, char(positive - 32), char(negative - 32)});
    if (letter == std::string_view::npos || letter == 0) return std::nullopt;
    const auto degrees = WholeInteger(text.substr(0, letter));
    std::string_view rest = text.substr(letter + 1);
    std::string_view secondsText;
    if (const size_t colon = rest.find(':'); colon != std::string_view::npos) {
        secondsText = rest.substr(colon + 1);
        rest = rest.substr(0, colon);
    }
    const auto minutes = rest.empty() ? std::optional<long long>(0) : WholeInteger(rest);
    const auto seconds =
        secondsText.empty() ? std::optional<long long>(0) : WholeInteger(secondsText);
    // More than two minute digits are refused. A leading sign is refused because only the letter
    // gives the direction.
    if (!degrees || !minutes || !seconds || *degrees < 0 || *minutes < 0 || *minutes > 59 ||
        *seconds < 0 || *seconds > 59 || rest.size() > 2 || text[0] == '-' || text[0] == '+') {
        return std::nullopt;
    }
    // Seconds of 30 or more round up: 49n05:30 gives 49*60+5+1 = 2946 minutes, which is 49.06.
    long long totalMinutes = *degrees * 60 + *minutes + (*seconds >= 30 ? 1 : 0);
    // The limit is in whole units: with 90, 90n00 passes and 90n01 is refused.
    if (totalMinutes > static_cast<long long>(limit) * 60) return std::nullopt;
    const double value = DegreesMinutes(totalMinutes / 60, static_cast<int>(totalMinutes % 60));
    // OR with 0x20 folds an upper-case ASCII letter to lower case, so 'N' matches 'n'.
    const char sign = static_cast<char>(text[letter] | 0x20);
    return sign == positive ? value : -value;
}

// |value| in d.mm form as whole degrees and minutes (the minutes as written, 0..99).
void SplitDegreesMinutes(double value, long long& whole, int& minutes) {
    const double magnitude = std::fabs(value);
    whole = static_cast<long long>(magnitude);
    // The minutes are the two digits after the point, rounded: 49.05 gives 5. Something like
    // 49.996 rounds to 100 and carries into whole, giving 50 and 0.
    minutes = static_cast<int>(std::nearbyint((magnitude - static_cast<double>(whole)) * 100.0));
    if (minutes >= 100) {
        ++whole;
        minutes -= 100;
    }
}

// Writes the magnitude, the middle text, the direction letter and two-digit minutes: (-8.11, 'w',
// 'e') gives "8e11", and a zone of 1.0 with "h" gives "1hw00".
std::string AngleText(double value, char positive, char negative, const char* middle = "") {
    long long whole = 0;
    int minutes = 0;
    SplitDegreesMinutes(value, whole, minutes);
    char text[64];
    std::snprintf(text, sizeof text, "%lld%s%c%02d", whole, middle,
                  value >= 0 ? positive : negative, minutes);
    return text;
}

// AAF fields cannot hold commas, and a line break would start a new chunk.
std::string AafText(const std::string& text) {
    // An empty text is written as "*", which Known reads back as empty.
    if (text.empty()) return "*";
    std::string out = text;
    for (char& c : out) {
        if (c == ',') c = ';';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

// A text AAF cannot hold as it is, for our own line: '%', commas and line breaks as %XX.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '%' || c == ',' || c == '\r' || c == '\n') {
            char code[4];
            // Each such character becomes '%' followed by two upper-case hex digits of its byte,
            // which Unescaped reverses.
            std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // A '%' must be followed by two hex digits. A cut-off or malformed escape makes the whole
        // text unreadable instead of being kept literally.
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            return std::nullopt;
        }
        out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return out;
}

// The text of our own line when the AAF field had to change it, else an empty field.
std::string OwnText(const std::string& text) {
    // Empty means the #A93 field already holds the text exactly. A text AafText would change, or a
    // literal "*", is written escaped so the reader can restore it.
    const bool kept = AafText(text) == text && text != "*";  // "*" would read as unknown
    return kept || text.empty() ? std::string() : Escaped(text);
}

// One record while its chunks are being read.
struct PendingRecord {
    // The line of the #A93 header, used for the chart and for refusals.
    int line{0};
    std::string a93;
    // Each optional stays empty while no chunk of that kind has been seen in the record.
    std::optional<std::string> b93;
    std::optional<std::string> comment;
    std::optional<std::string> own;
};

// Single use: Read collects into result_ and moves it out at the end.
class AafReader {
public:
    ReadCharts Read(std::string_view text);

private:
    void EndChunk();
    void EndRecord();
    void Refuse(int line, std::string reason) {
        result_.refused.push_back({line, std::move(reason)});
    }
    // Builds the chart of the pending record; an empty text on success, else the reason.
    std::string Build(const PendingRecord& pending, ImportedChart& chart);
    std::string BuildPlace(const PendingRecord& pending, ImportedChart& chart);
    std::string ReadOwnLine(const std::string& data, ImportedChart& chart);
    std::string CheckPlace(const ImportedChart& chart);

    ReadCharts result_;
    // The record opened by the last #A93 chunk, still waiting for its other chunks.
    std::optional<PendingRecord> record_;
    std::string chunkId_;  // "" when no chunk is open
    // The text after the header's colon, plus any continuation lines.
    std::string chunkData_;
    int chunkLine_{0};
};

void AafReader::EndChunk() {
    if (chunkId_.empty()) return;
    // An #A93 chunk first finishes the previous record, so a record ends where the next #A93 line
    // begins.
    if (chunkId_ == kA93) {
        EndRecord();
        record_ = PendingRecord{chunkLine_, chunkData_, {}, {}, {}};
    } else if (!record_) {
        if (chunkId_ == kB93) Refuse(chunkLine_, "a #B93 line outside a record");
    } else if (chunkId_ == kB93) {
        if (record_->b93)
            Refuse(chunkLine_, "a second #B93 line in one record, left out");
        else
            record_->b93 = chunkData_;
    } else if (chunkId_ == kComment) {
        // Only the first comment of a record is kept, while the last #VELMORA line wins.
        if (!record_->comment) record_->comment = chunkData_;
    } else if (chunkId_ == kOwn) {
        record_->own = chunkData_;
    }
    // Clearing the id marks that no chunk is open, so later plain lines are not appended to this
    // chunk.
    chunkId_.clear();
    chunkData_.clear();
}

void AafReader::EndRecord() {
    if (!record_) return;
    ImportedChart chart;
    chart.line = record_->line;
    // The chart is kept only on an empty fault text; otherwise the refusal carries the record's
    // #A93 line.
    const std::string fault = Build(*record_, chart);
    if (fault.empty())
        result_.charts.push_back(std::move(chart));
    else
        Refuse(record_->line, fault);
    record_.reset();
}

std::string AafReader::Build(const PendingRecord& pending, ImportedChart& chart) {
    const std::vector<std::string_view> a = SplitFields(pending.a93);
    // At least five fields are needed; place and country may be missing.
    if (a.size() < kA93Needed) {
        return "the #A93 line has " + std::to_string(a.size()) + " fields, at least " +
               std::to_string(kA93Needed) + " are needed";
    }
    ChartRecord& record = chart.record;
    const std::string_view name = Known(a[0]);
    const std::string_view firstName = Known(a[1]);
    if (HasControlCharacter(name) || HasControlCharacter(firstName)) {
        return "control characters in the name";
    }
    // chart.cut lists each field SetCutText reports as cut to the dialog length.
    if (SetCutText(record.name, name, kDialogNameLength)) chart.cut.push_back("name");
    if (SetCutText(record.firstName, firstName, kDialogNameLength)) {
        chart.cut.push_back("first name");
    }
    // Only the first letter counts, lowered with 0x20, so "M" and "male" both give 1; an empty
    // field counts as unknown.
    const char sex = a[2].empty() ? '*' : static_cast<char>(a[2][0] | 0x20);
    record.sex = sex == 'm' ? 1 : 0;  // women, events and the unknown alike: the record has two

    const std::string_view dateText = a[3];
    // The date needs two dots: "7.3.1950" splits at 1 and 3 into "7", "3" and "1950".
    const size_t dot1 = dateText.find('.');
    const size_t dot2 = dot1 == std::string_view::npos ? dot1 : dateText.find('.', dot1 + 1);
    if (dot2 == std::string_view::npos) return "bad date '" + std::string(dateText) + "'";
    const auto day = WholeInteger(dateText.substr(0, dot1));
    const auto month = WholeInteger(dateText.substr(dot1 + 1, dot2 - dot1 - 1));
    const auto year = WholeInteger(dateText.substr(dot2 + 1));
    // The year must fit the int16_t field of the birth time.
    if (!day || !month || !year || *year < -32768 || *year > 32767) {
        return "bad date '" + std::string(dateText) + "'";
    }
    const std::string_view timeText = a[4];
    // Hours and minutes may be split by ':' or '.', so "14.30" and "14:30:15" both give 14 and 30.
    const size_t colon = timeText.find_first_of(":.");
    if (colon == std::string_view::npos) return "bad time '" + std::string(timeText) + "'";
    std::string_view minuteText = timeText.substr(colon + 1);
    minuteText = minuteText.substr(0, minuteText.find(':'));  // seconds are not kept
    const auto hour = WholeInteger(timeText.substr(0, colon));
    const auto minute = WholeInteger(minuteText);
    // Minutes with more than two digits are refused here; the ranges of the date and time are left
    // to BirthTimeFault.
    if (!hour || !minute || minuteText.size() > 2) {
        return "bad time '" + std::string(timeText) + "'";
    }
    const std::string timeFault =
        BirthTimeFault(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day),
                       static_cast<int>(*hour), static_cast<int>(*minute));
    if (!timeFault.empty()) {
        return timeFault + ": '" + std::string(dateText) + " " + std::string(timeText) + "'";
    }
    record.birthTime.year = static_cast<int16_t>(*year);
    record.birthTime.month = static_cast<int16_t>(*month);
    record.birthTime.day = static_cast<int16_t>(*day);
    record.birthTime.hour = static_cast<int16_t>(*hour);
    record.birthTime.minute = static_cast<int16_t>(*minute);

    // Without a sixth field the place is empty.
    const std::string_view place = a.size() > 5 ? Known(a[5]) : std::string_view{};
    if (HasControlCharacter(place)) return "control characters in the place";
    if (SetCutText(record.locality, place)) chart.cut.push_back("place");
    // The country lets an "auto" shift find its time rules; our own line may set it below.
    if (a.size() > 6) record.countryCode = CountryCodeOfAaf(a[6]).value_or(0);
    if (pending.comment) {
        // A comment may run over several lines; the remark takes its beginning.
        const std::string_view remark = TrimBlanks(*pending.comment);
        // Newlines from joined comment lines and tabs become spaces before the control-character
        // check. A remark that still fails the check is skipped, and the record is not refused.
        std::string flat(remark);
        for (char& c : flat) {
            if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        }
        if (!HasControlCharacter(flat) && SetCutText(record.remark, flat, kDialogNameLength)) {
            chart.cut.push_back("remark");
        }
    }
    return BuildPlace(pending, chart);
}

std::string AafReader::BuildPlace(const PendingRecord& pending, ImportedChart& chart) {
    ChartRecord& record = chart.record;
    // The #B93 line and its three fields are required even when a #VELMORA line will supply the
    // values.
    if (!pending.b93) return "no #B93 line: the coordinates are missing";
    const std::vector<std::string_view> b = SplitFields(*pending.b93);
    if (b.size() < kB93Needed) {
        return "the #B93 line has " + std::to_string(b.size()) + " fields, at least " +
               std::to_string(kB93Needed) + " are needed";
    }
    // When our own line is present, it supplies latitude, longitude and shift in place of #B93.
    if (pending.own) return ReadOwnLine(*pending.own, chart);
    const auto latitude = ReadAafLatitude(b[1]);
    if (!latitude) return "bad latitude '" + std::string(b[1]) + "'";
    const auto longitude = ReadAafLongitude(b[2]);
    if (!longitude) return "bad longitude '" + std::string(b[2]) + "'";
    record.latitude = *latitude;
    record.longitude = *longitude;
    // A missing zone reads as unknown, and a missing daylight field as no daylight saving.
    const std::string_view zone = b.size() > 3 ? b[3] : std::string_view("*");
    const std::string_view daylight = b.size() > 4 ? b[4] : std::string_view("0");
    // An explicit zone comes first, and a known but unreadable zone refuses the record. An unknown
    // zone falls back to the julian day; if that fails as well, shiftGiven stays false and the
    // record still passes.
    if (const auto shift = ReadAafShift(zone, daylight)) {
        record.timeShift = *shift;
        chart.shiftGiven = true;
    } else if (!Known(zone).empty()) {
        return "bad zone '" + std::string(zone) + "," + std::string(daylight) + "'";
    } else if (const auto fromDay = ShiftOfJulianDay(b[0], record.birthTime)) {
        record.timeShift = *fromDay;
        chart.shiftGiven = true;
    }
    return CheckPlace(chart);
}

// Our own line holds the exact values where the #B93 line rounds to whole minutes, and the
// codes, zodiac and house system AAF has no field for; when it is there, it wins.
std::string AafReader::ReadOwnLine(const std::string& data, ImportedChart& chart) {
    ChartRecord& record = chart.record;
    const std::vector<std::string_view> own = SplitFields(data);
    // Fewer than seven fields refuses the whole record.
    if (own.size() < kOwnFields) return "the #VELMORA line has too few fields";
    const auto country = WholeInteger(own[0]);
    const auto area = WholeInteger(own[1]);
    const auto zodiac = ZodiacOfKey(own[2]);
    const auto houses = RecordHouseSystemOfKey(own[3]);
    const auto shift = WholeDecimal(own[4]);
    const auto latitude = WholeDecimal(own[5]);
    const auto longitude = WholeDecimal(own[6]);
    // Country and area must fit their int16_t fields.
    if (!country || !area || *country < -32768 || *country > 32767 || *area < -32768 ||
        *area > 32767 || !zodiac || !houses || !shift || !latitude || !longitude) {
        return "bad #VELMORA line";
    }
    record.countryCode = static_cast<int16_t>(*country);
    record.areaCode = static_cast<int16_t>(*area);
    record.sidereal = *zodiac;
    record.houseSystem = *houses;
    chart.zodiacGiven = chart.housesGiven = true;
    record.timeShift = *shift;
    chart.shiftGiven = true;
    record.latitude = *latitude;
    record.longitude = *longitude;
    // Names and the place as they were, where the #A93 line had to change them.
    const std::pair<size_t, const char*> texts[] = {{7, "name"}, {8, "first name"}, {9, "place"}};
    for (const auto& [index, what] : texts) {
        // An empty field means the #A93 text was kept as it is, so there is nothing to restore.
        if (own.size() <= index || own[index].empty()) continue;
        const std::optional<std::string> text = Unescaped(own[index]);
        if (!text || HasControlCharacter(*text)) return "bad #VELMORA line";
        // The cut entry left by the #A93 text is dropped and added back only if the restored text
        // is cut too.
        std::erase(chart.cut, std::string(what));
        const bool cut = index == 9   ? SetCutText(record.locality, *text)
                         : index == 7 ? SetCutText(record.name, *text, kDialogNameLength)
                                      : SetCutText(record.firstName, *text, kDialogNameLength);
        if (cut) chart.cut.push_back(what);
    }
    return CheckPlace(chart);
}

std::string AafReader::CheckPlace(const ImportedChart& chart) {
    const ChartRecord& record = chart.record;
    if (std::string fault = CoordinatesFault(record.latitude, record.longitude); !fault.empty()) {
        return fault;
    }
    // The shift is checked only when one was given; otherwise it stays at its default unchecked.
    if (chart.shiftGiven) return ShiftFault(record.timeShift);
    return {};
}

ReadCharts AafReader::Read(std::string_view text) {
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // CR LF, LF and CR all end a line.
        start = end;
        if (start < text.size()) {
            const bool crlf =
                text[start] == '\r' && start + 1 < text.size() && text[start + 1] == '\n';
            start += crlf ? 2 : 1;
        }
        ++lineNumber;

        if (line.starts_with("#")) {
            // Each header line closes the open chunk before anything else.
            EndChunk();
            if (line.starts_with("#:")) continue;  // a comment line
            const size_t colon = line.find(':');
            // A '#' line with no colon opens no chunk, so the lines after it count as outside a
            // chunk.
            if (colon == std::string_view::npos) continue;
            // Unknown ids such as "#XYZ:" still open a chunk, which EndChunk then drops.
            chunkId_ = std::string(line.substr(0, colon + 1));
            chunkData_ = std::string(line.substr(colon + 1));
            chunkLine_ = lineNumber;
        } else if (TrimBlanks(line).empty()) {
            // A blank line ends the chunk but not the record.
            EndChunk();
        } else if (!chunkId_.empty()) {
            // Chunks may go on over several lines.
            chunkData_ += chunkId_ == kComment ? "\n" : "";
            chunkData_ += line;
        } else if (!record_) {
            // A plain line outside any chunk is refused only while no record is open; inside a
            // record it is passed over.
            Refuse(lineNumber, "not an AAF line");
        }
    }
    // The last chunk and record are finished here because no next header comes to close them.
    EndChunk();
    EndRecord();
    return std::move(result_);
}

}  // namespace

ReadCharts ReadAaf(std::string_view bytes) {
    // The text is converted before parsing, and each call uses a fresh reader.
    const std::string text = ExchangeFileToCp1252(bytes);
    return AafReader().Read(text);
}

std::optional<double> ReadAafLatitude(std::string_view text) {
    // North positive, with at most 90 degrees.
    return ReadAngle(text, 'n', 's', 90);
}

std::optional<double> ReadAafLongitude(std::string_view text) {
    // West positive, with at most 180 degrees.
    return ReadAngle(text, 'w', 'e', 180);
}

std::optional<double> ReadAafShift(std::string_view zone, std::string_view daylight) {
    zone = TrimBlanks(zone);
    if (zone.empty() || zone == "*") return std::nullopt;
    // "1he00": the 'h' between hours and direction is optional ("1e", "0e21:48").
    std::string compact;
    for (char c : zone) {
        if (c != 'h' && c != 'H') compact += c;
    }
    // Greenwich itself may come without a direction: "0", "0h", "0h00".
    const bool greenwich = compact.find_first_not_of("0:") == std::string::npos;
    const auto zoneValue =
        greenwich ? std::optional<double>(0.0) : ReadAngle(compact, 'w', 'e', 24);
    if (!zoneValue) return std::nullopt;
    long long hours = 0;
    int minutes = 0;
    SplitDegreesMinutes(*zoneValue, hours, minutes);
    // Signed minutes, west positive: "5w30" gives 330 and "1e00" gives -60.
    long long total = (hours * 60 + minutes) * (*zoneValue < 0 ? -1 : 1);
    // Daylight saving: whole hours (or h:mm) ahead of the zone; letters and "*" mean none.
    daylight = TrimBlanks(daylight);
    // Daylight saving moves local time east, so it is subtracted: "1e00" with "1" gives -60-60 =
    // -120, which is -2.00. At most 3 hours and 59 minutes are accepted.
    if (!daylight.empty() && (std::isdigit(static_cast<unsigned char>(daylight[0])) != 0)) {
        const size_t colon = daylight.find(':');
        const auto dstHours = WholeInteger(daylight.substr(0, colon));
        const auto dstMinutes = colon == std::string_view::npos
                                    ? std::optional<long long>(0)
                                    : WholeInteger(daylight.substr(colon + 1));
        if (!dstHours || !dstMinutes || *dstHours > 3 || *dstMinutes > 59) return std::nullopt;
        total -= *dstHours * 60 + *dstMinutes;
    } else if (daylight.size() > 1 && daylight != "**") {
        return std::nullopt;
    }
    const long long magnitude = total < 0 ? -total : total;
    const double value = DegreesMinutes(magnitude / 60, static_cast<int>(magnitude % 60));
    return total < 0 ? -value : value;
}

std::string AafLatitude(double latitude) { return AngleText(latitude, 'n', 's'); }

std::string AafLongitude(double longitude) { return AngleText(longitude, 'w', 'e'); }

// The 'h' goes between the hours and the direction letter, as ReadAafShift accepts.
std::string AafZone(double shift) { return AngleText(shift, 'w', 'e', "h"); }

std::string WriteAaf(const std::vector<ChartRecord>& records) {
    // A comment line heads the file, and each record is preceded by a blank line through its
    // leading CR LF.
    std::string out = "#: Charts exported by Velmora\r\n";
    char text[64];
    for (const ChartRecord& record : records) {
        const DateTimeBlock& t = record.birthTime;
        // The date is written as d.m.yyyy and the time as h:mm with two-digit minutes:
        // 7.3.1950,14:05.
        std::snprintf(text, sizeof text, "%d.%d.%d,%d:%02d", t.day, t.month, t.year, t.hour,
                      t.minute);
        // Sex is written only as m or f, so anything but 1 is written as f. A country code with no
        // letters is written as "*".
        out += "\r\n#A93:" + AafText(FieldText(record.name)) + "," +
               AafText(FieldText(record.firstName)) + "," + (record.sex == 1 ? "m" : "f") + "," +
               text + "," + AafText(FieldText(record.locality)) + "," +
               AafCountryOfCode(record.countryCode) + "\r\n";
        // A julian day of zero or a non-finite one is written as "*".
        if (record.julianDay != 0.0 && std::isfinite(record.julianDay)) {
            std::snprintf(text, sizeof text, "%.6f", record.julianDay);
        } else {
            std::snprintf(text, sizeof text, "*");
        }
        // The shift holds daylight saving already, so the daylight field is 0.
        out += "#B93:" + std::string(text) + "," + AafLatitude(record.latitude) + "," +
               AafLongitude(record.longitude) + "," + AafZone(record.timeShift) + ",0\r\n";
        const std::string remark = FieldText(record.remark);
        // A comment may hold commas; it ends at the line.
        if (!remark.empty()) out += "#COM:" + remark + "\r\n";
        // Exact shift and coordinates go here, because the #B93 fields hold whole minutes. The
        // name fields are empty unless the #A93 line had to change them.
        out += "#VELMORA:" + std::to_string(record.countryCode) + "," +
               std::to_string(record.areaCode) + "," + ZodiacKey(record.sidereal) + "," +
               HouseSystemKey(record.houseSystem) + "," + NumberText(record.timeShift) + "," +
               NumberText(record.latitude) + "," + NumberText(record.longitude) + "," +
               OwnText(FieldText(record.name)) + "," + OwnText(FieldText(record.firstName)) + "," +
               OwnText(FieldText(record.locality)) + "\r\n";
    }
    return out;
}

}  // namespace velmora
