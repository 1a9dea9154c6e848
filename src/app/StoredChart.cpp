#include "app/StoredChart.h"

#include "charts/ChartFile.h"

namespace velmora {

void StoredChart::Remember(const ChartFile& file, int32_t recordNumber, const ChartRecord& record) {
    chartPath_ = file.chartPath();
    recordNumber_ = recordNumber;
    bytes_ = EncodeChartRecord(record);
}

int StoredChart::PositionIn(ChartFile& file) const {
    if (recordNumber_ < 0 || file.chartPath() != chartPath_) return -1;
    for (int position = 0; position < file.Count(); ++position) {
        if (ChartFile::RecordNumberOf(file.index()[static_cast<size_t>(position)]) != recordNumber_)
            continue;
        // A deletion moves the last record into the freed number: compare the bytes.
        return EncodeChartRecord(file.ReadChart(position)) == bytes_ ? position : -1;
    }
    return -1;
}

}  // namespace velmora
