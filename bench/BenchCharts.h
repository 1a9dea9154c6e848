#pragma once

#include "engine/ChartRecord.h"
#include "settings/Options.h"

// What several benchmarks start from: the Seattle test birth, default options and, for the
// graph benchmarks, a GUI application for the fonts.
namespace velmora {

// Seattle (47.37 N, 122.20 W) at a shift of 7 hours, by default 15 June 1990, 14:30; not
// computed.
ChartRecord SeattleBirth(DateTimeBlock time = {1990, 6, 15, 14, 30, 0});
// The same chart, computed.
ChartRecord ComputedSeattleChart(DateTimeBlock time = {1990, 6, 15, 14, 30, 0});

// The default options, their data folder /tmp.
Options BenchOptions();

// Fonts need a GUI application; the benchmarks run without a display (offscreen unless
// QT_QPA_PLATFORM says otherwise).
void EnsureGuiApplication();

}  // namespace velmora
