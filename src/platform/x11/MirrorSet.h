#pragma once
// The X windows of all top-level windows of the window system, kept in step
// with them before the front end waits for input: created when a window is
// first shown, moved, resized, mapped, unmapped, stacked in the window
// system's z-order and destroyed with it; repainted when the window asks for
// it; the X keyboard focus on the active window, the pointer held for an
// open popup (so that a click anywhere closes it), the cursor the window
// system wants. Prints `ready TITLE` when a window first reaches the screen.

#include "platform/ui/Window.h"
#include "platform/x11/Blitter.h"
#include "platform/x11/CursorShapes.h"
#include "platform/x11/WindowMirror.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

namespace x11 {

class Connection;

class MirrorSet {
public:
    MirrorSet(Connection& connection, std::ostream& out);
    ~MirrorSet();

    void sync();
    // The next sync gives the X focus to the active window again (after a
    // click, when another client may have taken it).
    void refocus();
    // The window system's window shown by an X window, or null.
    ui::Window* windowOf(XID xWindow) const;
    WindowMirror* mirrorOf(XID xWindow) const;
    Blitter& blitter() { return m_blitter; }

private:
    WindowMirror* mirrorFor(const ui::Window& window) const;
    void dropGone(const std::vector<ui::Window*>& tops);
    void follow(const std::vector<ui::Window*>& tops);
    void damage(const base::Rect& rect, const WindowMirror* except);
    void restack(const std::vector<ui::Window*>& tops);
    void repaint();
    void focusActive();
    void holdPointerForPopup();

    Connection& m_connection;
    std::ostream& m_out;
    Blitter m_blitter;
    CursorShapes m_cursors;
    std::vector<std::unique_ptr<WindowMirror>> m_mirrors;
    std::vector<XID> m_stacking;
    XID m_focused = 0;
    XID m_pointerHeldBy = 0;
};

} // namespace x11
