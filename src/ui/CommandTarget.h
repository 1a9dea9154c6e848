#pragma once

namespace velmora {

// How a window answers for a menu command.
enum class CommandState {
    NotHandled,  // the command goes on to the main window
    Enabled,
    Grayed,  // the window handles the command but does not allow it now
};

// A child window of the main window that takes commands: the main window offers each
// command to the active child first.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual CommandState StateOf(int id) const = 0;
    virtual void Command(int id) = 0;
};

}  // namespace velmora
