// The chart file and its index: any chart file and index bytes open, list, read and delete
// without a crash, and the index the program trusts always matches the records.
#include "FuzzDir.h"
#include "charts/ChartFile.h"
#include "charts/ChartRecordCodec.h"
#include "engine/text/FileError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const FuzzDir& dir = FuzzDir::Get();
    const SplitInput input = Split(data, size);
    dir.Write("CHART.40e", input.first, input.firstSize);
    dir.Write("CHART.idx", input.second, input.secondSize);
    try {
        ChartFile file(dir.Path("CHART"), 0);
        const int count = file.Count();
        if (count != static_cast<int>(input.firstSize / kChartRecordSize)) __builtin_trap();
        if (static_cast<int>(file.ChooserEntries().size()) != count) __builtin_trap();
        for (int i = 0; i < count; ++i) {
            const ChartRecord record = file.ReadChart(i);
            // Every entry names the record whose key it holds.
            if (ChartFile::MakeKey(record, ChartFile::RecordNumberOf(file.index()[i])) !=
                file.index()[i])
                __builtin_trap();
            // Decoding and encoding keep every byte (NaNs included, which compare unequal).
            const ChartRecordBytes bytes = EncodeChartRecord(record);
            if (EncodeChartRecord(DecodeChartRecord(bytes.data())) != bytes) __builtin_trap();
        }
        if (count > 0) {
            file.DeleteChart(count / 2);
            if (file.Count() != count - 1) __builtin_trap();
        }
    } catch (const FileError&) {
    }
    return 0;
}
