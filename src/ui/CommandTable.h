#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// Who handles a command.
enum class CommandScope {
    Main,           // the main window
    Child,          // the active child window
    ChildElseMain,  // the active child window when it has a handler, else the main window
    Frame,          // the frame's window management (and Quit)
    None,           // nobody: the item is always grayed
};

// Which child windows answer for a command. The windows ask the table for a command's group
// instead of keeping lists of ids.
enum class CommandGroup : uint8_t {
    Frame,     // the main window or the frame; no child window answers
    Settings,  // the main window opens a settings dialog on the options
    Chart,     // works on the window's chart: a chart window of the chart kind carries it out,
               // the other chart windows and the graphic windows gray it
    Window,    // works on the window's own content: export, print the window, copy, search, help
    Graph,     // opens a graph from the window's chart, or from the moment when no child answers
    Scroll,    // moves a text window's view
};

// One item of the main menu, in menu order. `popup` is the top-level popup and `submenu` the
// nested popup it sits in ("" when directly in the popup); for the Options › Chart items the
// submenu path is "&Chart". Texts carry their "&" mnemonics and the "\t" key texts as shown.
struct CommandEntry {
    int id{0};
    std::string_view popup;
    std::string_view submenu;
    std::string_view text;
    std::string_view key;  // the accelerator in QKeySequence notation, "" for none
    CommandScope scope{CommandScope::None};
    CommandGroup group{CommandGroup::Frame};
    bool available{false};  // false while the subsystem that does the work is missing
};

// The main menu: popups in order "&File", "&Edit", "&Chart", "Chart &2", "&Graphics",
// "&Options", "&Window", "&?", their items in order.
std::span<const CommandEntry> MainMenuCommands();
std::span<const std::string_view> MainMenuPopups();

// Accelerators that are not menu items: the scroll keys and the editing keys, which no window
// of this program handles.
struct Accelerator {
    int id{0};
    std::string_view key;
    CommandGroup group{CommandGroup::Frame};
};
std::span<const Accelerator> ExtraAccelerators();

const CommandEntry* FindCommand(int id);
// The group of a menu command or an extra accelerator; Frame for any other id.
CommandGroup GroupOf(int id);

}  // namespace velmora
