#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/ChartRecord.h"
#include "places/AutoTimeShift.h"
#include "places/CityTable.h"
#include "places/FieldNumber.h"
#include "places/Locality.h"

namespace velmora::testing {

// Copies of the shipped tables in a folder of their own, so that no test can change data/.
class ShippedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        dir_ = new std::string(
            (fs::temp_directory_path() / ("velmora-shipped-" + std::to_string(::getpid())))
                .string());
        fs::create_directories(*dir_);
        for (const char* name :
             {"city.dbf", "countrye.dbf", "time1.dbf", "time2.dbf", "zonename.dbf"}) {
            fs::copy_file(fs::path(VELMORA_DATA_DIR) / name, fs::path(*dir_) / name,
                          fs::copy_options::overwrite_existing);
        }
        *dir_ += '/';
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*dir_);
        delete dir_;
        dir_ = nullptr;
    }
    static const std::string& Dir() { return *dir_; }

    // The record of the town with exactly this name and country code; -1 when there is none.
    static int32_t FindTown(CityTable& table, const std::string& name, int code) {
        const FindResult found = table.FindKey(name + std::string(29 - name.size(), ' '));
        if (!found.found) return -1;
        int32_t i = found.position;
        while (i > 0 && ReadLocality(table, i - 1).name == name) --i;
        for (; i < table.RecordCount() && ReadLocality(table, i).name == name; ++i) {
            if (ReadLocality(table, i).countryCode == code) return i;
        }
        return -1;
    }

    // A chart at the town, on the date and at the hour (minute 0), as the dialog would fill it.
    static ChartRecord ChartAt(CityTable& table, int32_t town, int year, int month, int day,
                               int hour) {
        ChartRecord record;
        CopyLocality(ReadLocality(table, town), record);
        record.birthTime = DateTimeBlock{static_cast<int16_t>(year),
                                         static_cast<int16_t>(month),
                                         static_cast<int16_t>(day),
                                         static_cast<int16_t>(hour),
                                         0,
                                         0};
        return record;
    }

private:
    static inline std::string* dir_ = nullptr;
};

}  // namespace velmora::testing
