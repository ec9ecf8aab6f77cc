/*
 * Keeps one X window per top-level window and updates them all in sync(). The steps build on each
 * other: mirrors of gone windows are dropped, the rest are created or moved, and both mark
 * uncovered mirrors stale before repaint() runs. Focus and pointer grab come last, as they need
 * windows that are already viewable. m_stacking, m_focused and m_pointerHeldBy remember what was
 * last asked of the server, so that an unchanged state sends no request.
 */
#include "platform/x11/MirrorSet.h"

#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "platform/x11/Connection.h"
#include "platform/x11/XHeaders.h"

#include <algorithm>
#include <ostream>

namespace x11 {

MirrorSet::MirrorSet(Connection& connection, std::ostream& out)
    : m_connection(connection), m_out(out), m_blitter(connection), m_cursors(connection) {}

MirrorSet::~MirrorSet() {
    if (m_pointerHeldBy)
        XUngrabPointer(m_connection.display(), CurrentTime);
    // The mirrors are cleared here rather than with the members, so that the requests this makes
    // come before the flush.
    m_mirrors.clear();
    m_connection.flush();
}

WindowMirror* MirrorSet::mirrorFor(const ui::Window& window) const {
    for (const auto& m : m_mirrors)
        if (m->handle() == window.handle())
            return m.get();
    return nullptr;
}

WindowMirror* MirrorSet::mirrorOf(XID xWindow) const {
    for (const auto& m : m_mirrors)
        if (m->xWindow() == xWindow)
            return m.get();
    return nullptr;
}

// Null has two causes: no mirror has this X window, or the mirror's window has been destroyed
// while the mirror waits for the next sync.
ui::Window* MirrorSet::windowOf(XID xWindow) const {
    WindowMirror* m = mirrorOf(xWindow);
    return m ? m->handle().get() : nullptr;
}

void MirrorSet::sync() {
    const std::vector<ui::Window*> tops = ui::app().topLevelWindows();
    dropGone(tops);
    follow(tops);
    restack(tops);
    repaint();
    focusActive();
    holdPointerForPopup();
    m_connection.flush();
}

void MirrorSet::dropGone(const std::vector<ui::Window*>& tops) {
    std::vector<base::Rect> holes;
    // The areas are only collected here, because damage() walks m_mirrors, which must not be read
    // while erase_if is moving its elements.
    std::erase_if(m_mirrors, [&](const std::unique_ptr<WindowMirror>& m) {
        ui::Window* w = m->handle().get();
        if (w && std::find(tops.begin(), tops.end(), w) != tops.end())
            return false;
        if (m->isShown())
            holes.push_back(m->rect());
        // X ids can be used again, so a remembered one must not outlive its window: a new window
        // with the same id would seem to have the focus already.
        if (m_focused == m->xWindow())
            m_focused = 0;
        if (m_pointerHeldBy == m->xWindow())
            m_pointerHeldBy = 0; // the grab ends with its window
        return true;
    });
    for (const base::Rect& hole : holes)
        damage(hole, nullptr);
}

void MirrorSet::follow(const std::vector<ui::Window*>& tops) {
    // Owners first (back to front), so that a dialog can name its owner's X window.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        ui::Window& w = **it;
        WindowMirror* m = mirrorFor(w);
        if (!m) {
            // A window gets its mirror when it first becomes visible; after that the mirror is
            // followed while hidden too.
            if (!w.isVisible())
                continue;
            WindowMirror* owner = w.owner() ? mirrorFor(*w.owner()) : nullptr;
            m_mirrors.push_back(
                std::make_unique<WindowMirror>(m_connection, w, owner ? owner->xWindow() : 0));
            m = m_mirrors.back().get();
        }
        // Taken before follow(), which may change both; the hole is where the popup was, not where
        // it is now.
        const base::Rect before = m->rect();
        const bool wasShown = m->isShown();
        // A popup leaves a hole in the pictures of the windows it lay over.
        if (m->follow(w) && m->isPopup() && wasShown)
            damage(before, m);
    }
}

void MirrorSet::damage(const base::Rect& rect, const WindowMirror* except) {
    for (const auto& m : m_mirrors)
        if (m.get() != except && m->isShown() && m->rect().intersects(rect))
            m->markStale();
}

void MirrorSet::restack(const std::vector<ui::Window*>& tops) {
    // XRestackWindows wants the topmost window first, which is the order of tops.
    std::vector<XID> order;
    for (ui::Window* w : tops)
        if (WindowMirror* m = mirrorFor(*w); m && m->isShown())
            order.push_back(m->xWindow());
    if (order == m_stacking)
        return;
    m_stacking = order;
    XRestackWindows(m_connection.display(), order.data(), static_cast<int>(order.size()));
}

void MirrorSet::repaint() {
    // Rendering a window also paints the popups over it and clears their
    // requests: collect who asked before painting anyone.
    for (const auto& m : m_mirrors)
        if (ui::Window* w = m->handle().get(); w && w->needsPaint())
            m->markStale();
    // One cursor serves all windows, so it is looked up once and set on each mirror.
    const XID cursor = m_cursors.cursor(ui::app().cursor());
    for (const auto& m : m_mirrors) {
        ui::Window* w = m->handle().get();
        if (!w)
            continue;
        m->repaint(*w, m_blitter);
        m->setCursor(cursor);
        if (m->takeFirstPaint())
            m_out << "ready " << base::toUtf8(w->text()) << std::endl;
    }
}

void MirrorSet::focusActive() {
    ui::Window* active = ui::app().activeWindow();
    WindowMirror* m = active ? mirrorFor(*active) : nullptr;
    // XSetInputFocus fails with an error on a window that is not viewable, so the request waits
    // for a later sync; m_focused stays unchanged until then.
    if (!m || !m->isViewable() || m->xWindow() == m_focused)
        return;
    m_focused = m->xWindow();
    XSetInputFocus(m_connection.display(), m_focused, RevertToParent, CurrentTime);
}

void MirrorSet::holdPointerForPopup() {
    ui::Window* popup = ui::app().topPopup();
    WindowMirror* m = popup ? mirrorFor(*popup) : nullptr;
    // The grab also needs a viewable window. With no popup, or one not yet on screen, the holder
    // is 0 and an existing grab is only released.
    const XID holder = m && m->isViewable() ? m->xWindow() : 0;
    if (holder == m_pointerHeldBy)
        return;
    ::Display* d = m_connection.display();
    if (m_pointerHeldBy)
        XUngrabPointer(d, CurrentTime);
    // Tried once per popup: when another client holds the pointer, the popup
    // still works inside our windows.
    m_pointerHeldBy = holder;
    // The 1 turns on owner events: clicks in this program's windows are reported to those windows
    // as usual, and clicks elsewhere go to the popup's window.
    if (holder)
        XGrabPointer(d, holder, 1, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                     GrabModeAsync, GrabModeAsync, kNone, kNone, CurrentTime);
}

void MirrorSet::refocus() {
    // No mirror has the X window 0, so the next focusActive() finds a difference and sends the
    // focus request again.
    m_focused = 0;
}

} // namespace x11
