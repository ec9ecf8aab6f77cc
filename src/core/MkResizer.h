#pragma once
// A resizer for dialogs whose controls come in named groups: every control
// of the window is taken with one anchoring, single controls get their own,
// and a group (all controls given the same name) can be hidden or shown at
// once. stretchWindow grows the window and moves the controls by their
// anchors, which opens a band between the controls that stay with the top
// or left edge and those that follow the bottom or right edge.

#include "core/CResizer.h"
#include "core/Qvx_String.h"

#include <string>
#include <unordered_map>

class MkResizer {
public:
    using Follow = CResizer::Follow;

    // Takes every child control of the window as it is placed now, all
    // anchored alike; false without a window.
    bool setUp(ui::Window* window, Follow horizontal, Follow vertical);
    // Anchors the controls with that id, and names them when `name` is not
    // empty; false when the window had no such control at set-up.
    bool setControl(int id, Follow horizontal, Follow vertical, const Qvx_String& name = {});
    // Shows or hides every control of the group; returns how many there are.
    int showCtrlsWithName(const Qvx_String& name, bool show);
    int hideCtrlsWithName(const Qvx_String& name) { return showCtrlsWithName(name, false); }
    // Grows (or, with negative amounts, shrinks) the window by dx and dy,
    // keeping its top-left corner, and places the controls; false without a window.
    bool stretchWindow(int dx, int dy);
    // Places the controls for the window's current size (after every size change).
    void move() { m_resizer.move(); }

private:
    ui::WindowHandle m_window;
    CResizer m_resizer;
    std::unordered_map<int, std::wstring> m_names; // control id to group name
};
