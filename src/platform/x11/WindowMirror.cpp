/*
 * Keeps one X window in step with one window of the window system. The constructor creates the X
 * window unmapped, and follow() then carries over title, icon, place and visibility and maps it.
 * An expose reported through exposed() opens the way for repaint(), which renders a new picture or
 * sends the kept one through the Blitter. The flags m_viewable, m_lost and m_stale carry state
 * between these calls, so events may arrive at any time and the painting happens at the next
 * repaint().
 */
#include "platform/x11/WindowMirror.h"

#include "platform/base/Text.h"
#include "platform/ui/ScreenScale.h"
#include "platform/ui/Snapshot.h"
#include "platform/x11/Blitter.h"
#include "platform/x11/Connection.h"
#include "platform/x11/XHeaders.h"

#include <algorithm>
#include <vector>

namespace x11 {

namespace {

constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                            KeyPressMask | KeyReleaseMask | StructureNotifyMask | LeaveWindowMask |
                            FocusChangeMask;

// The window manager's "no decoration" hint (flags: decorations given; decorations: none).
struct MotifHints {
    // Five fields of long size, because Xlib takes 32-bit property data as an array of longs, even
    // where a long has 64 bits. The element count given to XChangeProperty must match the number
    // of fields.
    unsigned long flags = 2;
    unsigned long functions = 0;
    unsigned long decorations = 0;
    long inputMode = 0;
    unsigned long status = 0;
};

// X windows and the pictures of windows are at least one pixel wide and high.
int extent(int size) {
    return std::max(1, size);
}


} // namespace

WindowMirror::WindowMirror(Connection& connection, ui::Window& window, XID transientFor)
    : m_connection(connection), m_handle(window.handle()) {
    ::Display* d = connection.display();
    // Decided once, since override_redirect is set at creation and describeToWindowManager() is
    // called only from the constructor.
    m_popup = (window.exStyle() & ui::wsx::NoActivate) != 0;
    m_rect = ui::toScreen(window.screenRect());
    XSetWindowAttributes a{};
    a.override_redirect = m_popup;
    a.event_mask = kEventMask;
    a.background_pixmap = kNone; // no flash of a background before our picture
    // On a resize the server keeps the old pixels at the top left corner; the default gravity
    // would discard them.
    a.bit_gravity = NorthWestGravity;
    m_window = XCreateWindow(d, connection.root(), m_rect.left, m_rect.top,
                             unsigned(extent(m_rect.width())), unsigned(extent(m_rect.height())), 0,
                             CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWEventMask | CWBackPixmap | CWBitGravity, &a);
    // The window manager does not handle override-redirect windows, so the hints would have no
    // reader.
    if (!m_popup)
        describeToWindowManager(window, transientFor);
}

WindowMirror::~WindowMirror() {
    XDestroyWindow(m_connection.display(), m_window);
}

void WindowMirror::describeToWindowManager(ui::Window& window, XID transientFor) {
    ::Display* d = m_connection.display();
    XSizeHints* size = XAllocSizeHints();
    size->flags = USPosition | USSize | PPosition | PSize;
    size->x = m_rect.left;
    size->y = m_rect.top;
    size->width = m_rect.width();
    size->height = m_rect.height();
    XClassHint* cls = XAllocClassHint();
    cls->res_name = const_cast<char*>("qvx");
    cls->res_class = const_cast<char*>("Qvx");
    // Xlib copies the hints into properties on the window, so both structures can be freed right
    // after, and the string literals behind the casts are only read.
    XSetWMProperties(d, m_window, nullptr, nullptr, nullptr, 0, size, nullptr, cls);
    XFree(size);
    XFree(cls);
    // With this protocol set, the window manager's close request arrives as a client message
    // instead of the client being cut off.
    Atom protocols[] = {m_connection.atom(AtomName::WmDeleteWindow)};
    XSetWMProtocols(d, m_window, protocols, 1);
    MotifHints hints;
    const Atom motif = m_connection.atom(AtomName::MotifWmHints);
    XChangeProperty(d, m_window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
    Atom type =
        m_connection.atom(transientFor ? AtomName::NetWmTypeDialog : AtomName::NetWmTypeNormal);
    XChangeProperty(d, m_window, m_connection.atom(AtomName::NetWmWindowType), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&type), 1);
    if (transientFor)
        XSetTransientForHint(d, m_window, transientFor);
}

void WindowMirror::setTitle(const std::wstring& title) {
    // Remembered so that follow() sends the title only when its text differs.
    m_title = title;
    ::Display* d = m_connection.display();
    const std::string utf8 = base::toUtf8(title);
    auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const int length = static_cast<int>(utf8.size());
    XChangeProperty(d, m_window, XA_WM_NAME, m_connection.atom(AtomName::Utf8String), 8,
                    PropModeReplace, bytes, length);
    XChangeProperty(d, m_window, m_connection.atom(AtomName::NetWmName),
                    m_connection.atom(AtomName::Utf8String), 8, PropModeReplace, bytes, length);
}

// The icon for the window manager's task list: width, height, then ARGB
// pixels row by row, each in a long as Xlib passes 32-bit properties.
void WindowMirror::setIcon(const paint::Bitmap* icon) {
    // The bitmap is not owned. follow() compares only this address, so another bitmap is sent but
    // not new pixels in the same one.
    m_icon = icon;
    ::Display* d = m_connection.display();
    const Atom property = m_connection.atom(AtomName::NetWmIcon);
    if (!icon || icon->isNull()) {
        XDeleteProperty(d, m_window, property);
        return;
    }
    std::vector<unsigned long> data{static_cast<unsigned long>(icon->width()),
                                    static_cast<unsigned long>(icon->height())};
    // A 16 by 16 icon takes 2 + 256 = 258 longs.
    data.reserve(2 + std::size_t(icon->width()) * std::size_t(icon->height()));
    for (int y = 0; y < icon->height(); ++y)
        for (int x = 0; x < icon->width(); ++x) {
            const base::Color c = icon->pixel(x, y);
            // Alpha 255 with red 16, green 32 and blue 48 gives 0xFF102030.
            const std::uint32_t argb = (std::uint32_t(icon->alpha(x, y)) << 24) | (std::uint32_t(c.r) << 16) |
                                       (std::uint32_t(c.g) << 8) | c.b;
            data.push_back(argb);
        }
    XChangeProperty(d, m_window, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}

bool WindowMirror::follow(ui::Window& window) {
    ::Display* d = m_connection.display();
    if (window.text() != m_title)
        setTitle(window.text());
    if (window.icon() != m_icon && !m_popup)
        setIcon(window.icon());
    const base::Rect rect = ui::toScreen(window.screenRect());
    const bool shown = window.isVisible();
    const bool moved = rect != m_rect;
    // Sent before the map request below, so that a window being shown appears at its new place at
    // once.
    if (moved)
        XMoveResizeWindow(d, m_window, rect.left, rect.top, unsigned(extent(rect.width())),
                          unsigned(extent(rect.height())));
    if (shown != m_shown) {
        if (shown)
            XMapWindow(d, m_window);
        else
            XUnmapWindow(d, m_window);
        m_viewable = m_viewable && shown; // a shown window waits for its expose
    }
    // A move counts if the window is visible before or after it; a hidden window that moves and
    // stays hidden uncovers nothing. This must be computed before m_rect and m_shown take the new
    // values.
    const bool changed = (moved && (shown || m_shown)) || shown != m_shown;
    m_rect = rect;
    m_shown = shown;
    return changed;
}

void WindowMirror::exposed() {
    m_viewable = true;
    m_lost = true;
}

void WindowMirror::repaint(ui::Window& window, Blitter& blitter) {
    // Returning here leaves m_stale and m_lost set, so the work is done by a later call, once the
    // window is viewable.
    if (!m_viewable || !m_shown)
        return;
    // The size is compared through extent() because pictures are never smaller than one pixel: a
    // window of width 0 has a picture of width 1, and a plain comparison would render it again on
    // every call.
    const bool fresh =
        m_stale || window.needsPaint() ||
        m_picture.size() != base::Size{extent(m_rect.width()), extent(m_rect.height())};
    if (!fresh && !m_lost)
        return;
    // When only the server lost the pixels, the kept picture is sent again without rendering.
    if (fresh)
        m_picture = ui::renderWindow(window).snapshot();
    blitter.put(m_window, m_picture);
    m_stale = false;
    m_lost = false;
    m_painted = true;
}

bool WindowMirror::takeFirstPaint() {
    // m_announced is never reset, so hiding and showing the window again does not announce it a
    // second time.
    if (!m_painted || m_announced)
        return false;
    m_announced = true;
    return true;
}

void WindowMirror::setCursor(XID cursor) {
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    XDefineCursor(m_connection.display(), m_window, cursor);
}

} // namespace x11
