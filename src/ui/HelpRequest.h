#pragma once

#include <functional>

// The Help command (F1) of a window asks for the page of its help context; how pages are shown
// is the program's business. The program sets the one handler when its main window starts
// (the help window) and clears it when the main window goes; until then a request does nothing.
namespace velmora {

using HelpHandler = std::function<void(int context)>;

void SetHelpHandler(HelpHandler handler);
// Help contexts: 401 chart, 402 aspects, 403 wheel, 405 analysis, 406 clock, 407 line graph,
// 408 fictive points; 0 the index.
void RequestHelp(int context);

}  // namespace velmora
