/*
 * Maps a chart window kind to its help context number and its title, and finds the kind to open
 * from a stored windowKind byte or from a New window command id.
 */
#include "app/ChartWindowKind.h"

#include "engine/ChartRecord.h"
#include "settings/Options.h"
#include "ui/CommandIds.h"

namespace velmora {

int HelpContextOf(ChartWindowKind kind) {
    switch (kind) {
        case ChartWindowKind::Chart:
            return 401;
        case ChartWindowKind::Analysis:
            return 405;
        case ChartWindowKind::Aspects:
            return 402;
        case ChartWindowKind::FictivePoints:
            return 408;
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

std::string TitleOf(ChartWindowKind kind, const ChartRecord& record) {
    // Surname first, then first name, with one space between; an empty first name leaves a
    // trailing space.
    const std::string names = FieldText(record.name) + " " + FieldText(record.firstName);
    switch (kind) {
        case ChartWindowKind::Chart:
            return names;
        case ChartWindowKind::Analysis:
            return "Analysis of " + names;
        case ChartWindowKind::Aspects:
            return "Aspects of " + names;
        case ChartWindowKind::FictivePoints:
            return "Fictive points of " + names;
    }
    return names;
}

ChartWindowKind KindToOpen(uint8_t windowKind) {
    if (windowKind == 1) return ChartWindowKind::Analysis;
    if (windowKind == 2) return ChartWindowKind::Aspects;
    return ChartWindowKind::Chart;
}

ChartWindowKind KindOfNewWindowCommand(int id) {
    switch (id) {
        case cmd::kNewAnalysisWindow:
            return ChartWindowKind::Analysis;
        case cmd::kNewAspectsWindow:
            return ChartWindowKind::Aspects;
        case cmd::kNewFictiveWindow:
            return ChartWindowKind::FictivePoints;
        // Any other id, kNewChartWindow included, gives a chart window.
        default:
            return ChartWindowKind::Chart;
    }
}

}  // namespace velmora
