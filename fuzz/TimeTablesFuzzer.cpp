// The time tables: a damaged time2.dbf beside the shipped time1.dbf gives a time shift or an
// error, never a crash. (A shift out of range is refused where it would be stored.)
#include <cstring>
#include <filesystem>

#include "FuzzDir.h"
#include "engine/ChartRecord.h"
#include "engine/text/FileError.h"
#include "places/AutoTimeShift.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const FuzzDir& dir = FuzzDir::Get();
    static const bool copied = [&] {
        std::filesystem::copy_file(VELMORA_FUZZ_DATA_DIR "/time1.dbf", dir.Path("time1.dbf"),
                                   std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)copied;
    dir.Write("time2.dbf", data, size);
    ChartRecord record;
    record.countryCode = 33;  // France
    record.areaCode = 0;
    record.birthTime = {1990, 6, 15, 14, 30, 0};
    record.longitude = -2.20;
    try {
        AutoTimeShift(dir.root() + "/", record);
    } catch (const FileError&) {
    }
    return 0;
}
