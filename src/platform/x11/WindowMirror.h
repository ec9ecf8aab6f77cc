#pragma once
// One X window that shows one top-level window of the window system at the
// same place and size (at the screen's scale, in screen pixels). The window system paints its own caption and frame,
// so the X window has no decoration: popups (dropped lists, menus, tooltips)
// are override-redirect, other windows ask the window manager for none.

#include "platform/paint/Bitmap.h"
#include "platform/ui/Window.h"

#include <string>

typedef unsigned long XID;

namespace x11 {

class Blitter;
class Connection;

class WindowMirror {
public:
    WindowMirror(Connection& connection, ui::Window& window, XID transientFor);
    ~WindowMirror();
    WindowMirror(const WindowMirror&) = delete;
    WindowMirror& operator=(const WindowMirror&) = delete;

    XID xWindow() const { return m_window; }
    ui::WindowHandle handle() const { return m_handle; }
    bool isPopup() const { return m_popup; }
    // Where the window is on screen (screen pixels) and whether it is shown,
    // as last followed.
    base::Rect rect() const { return m_rect; }
    bool isShown() const { return m_shown; }

    // Follows the window's place, size, visibility, title and icon. Returns true
    // when the part of the screen it covers changed.
    bool follow(ui::Window& window);
    // Paints the window afresh when it asks for it or is stale, else puts
    // back the last picture where the server lost it. Nothing is painted
    // before the first expose, which says that the window is on screen.
    void repaint(ui::Window& window, Blitter& blitter);
    // Another window's picture lay over this one and went.
    void markStale() { m_stale = true; }
    void exposed();
    void unmapped() { m_viewable = false; }
    bool isViewable() const { return m_viewable; }
    // True once, after the window's first picture reached the screen.
    bool takeFirstPaint();
    void setCursor(XID cursor);

private:
    void setTitle(const std::wstring& title);
    void setIcon(const paint::Bitmap* icon);
    void describeToWindowManager(ui::Window& window, XID transientFor);

    Connection& m_connection;
    XID m_window = 0;
    ui::WindowHandle m_handle;
    bool m_popup = false;
    base::Rect m_rect;
    bool m_shown = false;
    bool m_viewable = false;
    bool m_lost = false; // the server asked for the picture again
    bool m_stale = false;
    bool m_painted = false;
    bool m_announced = false;
    std::wstring m_title;
    const paint::Bitmap* m_icon = nullptr;
    XID m_cursor = 0;
    paint::Bitmap m_picture;
};

} // namespace x11
