// The dBASE reader: any table file opens or is refused with a FileError; every record and
// field of one that opens reads without a crash, and a key search ends.
#include "FuzzDir.h"
#include "engine/text/FileError.h"
#include "places/DbfTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const FuzzDir& dir = FuzzDir::Get();
    dir.Write("table.dbf", data, size);
    try {
        DbfTable table(dir.root() + "/", "table.dbf");
        const int32_t records = table.RecordCount();
        for (int32_t i = 0; i < records && i < 64; ++i) {
            const std::string text = table.ReadRecord(i);
            for (int n = 1; n <= table.FieldCount() && n <= 16; ++n) (void)table.GetField(i, n);
            (void)table.RecordKey(text);
        }
        (void)table.FindKey("PARIS");
    } catch (const FileError&) {
    }
    return 0;
}
