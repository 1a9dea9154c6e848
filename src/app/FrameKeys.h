#pragma once

#include <map>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace velmora {

// Keeps every key of the menu working while a child window is maximised: a maximised child
// puts its buttons into the menu bar, and an action reachable only through a menu that is
// hidden then loses its key. Added to the frame itself, the actions keep their keys; the
// Window menu's Tile and Cascade get the keys their texts name (Shift+F5, Shift+F4).
void KeepMenuKeysOnFrame(QMainWindow& frame, const std::map<int, QAction*>& actions);

// The usual keys of a multiple-document frame: Ctrl+F4 closes the active child window (which
// asks about an unsaved chart first), Ctrl+Tab and Ctrl+Shift+Tab go to the next and the
// previous one.
void AddChildWindowKeys(QMainWindow& frame, QMdiArea& area);

// A sub-window's own menu carries Ctrl+F4 too, reachable while it is maximised; two actions on
// one key cancel each other out, so the frame's key is the only one.
void LeaveCloseKeyToFrame(QMdiSubWindow& sub);

}  // namespace velmora
