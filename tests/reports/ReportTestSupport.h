#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ChartRecord.h"
#include "settings/Options.h"

namespace velmora::testing {

// A chart whose computed part is set by hand, so that every listed value can be worked out
// on paper: Equal houses from 0 degrees Libra, Mercury, Saturn, Uranus and Neptune retrograde.
inline ChartRecord FixedChart() {
    ChartRecord record;
    SetFieldText(record.name, "Durand");
    SetFieldText(record.firstName, "Marie");
    SetFieldText(record.remark, "test");
    SetFieldText(record.locality, "Lyon");
    record.sex = 0;
    record.areaCode = 4;
    record.countryCode = 33;
    record.birthTime = {1990, 6, 15, 14, 30, 6};  // a Friday
    record.julianDay = 2448058.0208333;
    record.timeShift = -1.0;
    record.latitude = 45.45;
    record.longitude = -4.50;
    record.houseSystem = 3;
    record.calc.siderealTime = 1.5;  // 5.7296 h: 5 h 44 min
    const double points[13] = {0,     84.5,  100.0, 70.25, 45.999, 359.5, 120.0,
                               290.0, 278.0, 283.0, 225.5, 200.0,  310.0};
    for (int i = 1; i <= 12; ++i) record.calc.point[i] = points[i];
    for (int h = 1; h <= 12; ++h) record.calc.point[12 + h] = (180 + 30 * (h - 1)) % 360;
    for (int i : {3, 7, 8, 9}) record.calc.retrograde[i] = 1;
    return record;
}

// Defaults, with the major aspects between the Sun, the Moon, Venus, Mars and Saturn only,
// all with an orb of 8 degrees. The fixed chart then has three aspects:
//   Sun-Mars square at 5 degrees:        10 * (1 - 5/8) * (10 + 6) * -1            = -60
//   Moon-Venus sextile at 5.999 degrees: 10 * (1 - 5.999/8) * (9 + 7) * 2 * 1.5 * 1.5 = 180.09
//   Venus-Saturn trine at 4.001 degrees: 10 * (1 - 4.001/8) * (7 + 4) * 1 * 1.5 * 1.5 = 123.7
// (Moon in Cancer, Venus in Taurus and Saturn in Capricorn raise their aspects by half).
inline Options FixedOptions() {
    Options options;
    SetDefaults(options, "/nonexistent/");
    options.aspectKinds = 5;
    options.pointAspected.fill(0);
    for (int p : {1, 2, 4, 5, 7}) options.pointAspected[p] = 1;
    for (auto& row : options.orbs) {
        row.fill(0);
        for (int k = 0; k < 5; ++k) row[k] = 8;
    }
    options.dateOrder = 0;
    options.printHeader = 0;
    return options;
}

// A folder of its own under the system's temporary folder, removed with its content.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-reports-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace velmora::testing
