#pragma once

#include <cstdint>
#include <string>

#include "charts/ChartRecordCodec.h"
#include "engine/ChartRecord.h"

namespace velmora {

class ChartFile;

// Where a chart window's chart was last loaded from or saved to: the chart file, the record
// number and the bytes stored there. Save uses it to tell a chart already in the file from a
// new one, so F2 never adds the same chart twice without asking.
class StoredChart {
public:
    void Remember(const ChartFile& file, int32_t recordNumber, const ChartRecord& record);
    void Forget() { recordNumber_ = -1; }
    int32_t recordNumber() const { return recordNumber_; }

    // The index position of the stored chart when that file still holds it as it was stored;
    // -1 when the window's chart is not known there (another chart file, or the record was
    // deleted, moved or changed since).
    int PositionIn(ChartFile& file) const;

private:
    std::string chartPath_;
    int32_t recordNumber_{-1};
    ChartRecordBytes bytes_{};
};

}  // namespace velmora
