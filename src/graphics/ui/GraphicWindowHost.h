#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include "engine/text/TextUtil.h"
#include "places/LocalTimeAtPlace.h"

class QWidget;

namespace velmora {

struct Options;
class GraphicWindow;
class Printer;

// What a graphic window needs from the program: the current settings, the frame to live in
// and the picture export dialog.
class GraphicWindowHost {
public:
    virtual ~GraphicWindowHost() = default;
    // The one current settings record; a graph reads its colours from it at every paint.
    virtual Options& options() = 0;
    // The date order of dates shown as text.
    virtual int dateOrder() const = 0;
    // Takes the window, puts it into the frame, shows it and makes it the active child.
    virtual void ShowGraphicWindow(GraphicWindow* window) = 0;
    // The save-file dialog of the picture export; nothing when cancelled.
    virtual std::optional<QString> ChooseGraphicExportFile(const QString& proposed,
                                                           QWidget* parent) = 0;
    // The program's printer object; without one, printing prints nothing.
    virtual Printer* printer() { return nullptr; }
    // The present moment, as the computer's local time (the day a dialog proposes) and as
    // universal time (a graph's "Today" line): the system clock unless the program has its own.
    virtual std::chrono::local_seconds LocalNow() const { return SystemLocalTime(); }
    virtual std::chrono::sys_seconds UtcNow() const { return SystemUtcNow(); }
};

}  // namespace velmora
