/*
 * Keeps the child rectangles found at set-up and works out new ones whenever the window's size has
 * changed. Each move starts again from the set-up rectangles rather than the last positions, so
 * truncation does not add up over many resizes. `setUp` comes first, then `anchor` for the
 * controls that need it, then `move`; another `setUp` discards the anchors.
 */
#include "module/AnchorLayout.h"

#include "platform/base/CaseFold.h"
#include "platform/ui/WindowPosBatch.h"


namespace {

bool isToolbar(const std::wstring& className) {
    return base::equalsFolded(className, L"ToolbarWindow32");
}

// One direction of one edge pair: near and far edge at set-up, the window's
// size now and at set-up, its ratio, and the flags.
void place(int nearEdge, int farEdge, int size, int setupSize, double ratio, int flags, int& outNear, int& outFar) {
    double n, f;
    // Take edges 100 and 180 in a window grown from 400 to 500, ratio 1.25. No flags give 125 and
    // 225, KeepSize alone 125 and 205, KeepSize with KeepFar 200 and 280, KeepNear with KeepFar
    // 100 and 280.
    if (flags & AnchorLayout::KeepNear)
        n = nearEdge;
    else if ((flags & AnchorLayout::KeepSize) && (flags & AnchorLayout::KeepFar))
        n = nearEdge + size - setupSize;
    else
        n = nearEdge * ratio;
    // KeepFar is tested before KeepSize, so with all three flags both edges hold and the size
    // gives way.
    if (flags & AnchorLayout::KeepFar)
        f = farEdge + size - setupSize;
    else if (flags & AnchorLayout::KeepSize)
        f = n + (farEdge - nearEdge);
    else
        f = farEdge * ratio;
    outNear = static_cast<int>(n); // truncation toward zero
    outFar = static_cast<int>(f);
}

} // namespace

void AnchorLayout::setUp(ui::Window* window) {
    // Cleared before the check, so a null or uncreated window leaves no entries and `move` does
    // nothing.
    m_entries.clear();
    m_window = {};
    if (!window || !window->isCreated())
        return;
    m_window = window->handle();
    m_setupRect = window->screenRect();
    for (ui::Window* child : window->children())
        if (!isToolbar(child->className()))
            m_entries.push_back({child->windowRect(), child->handle(), 0, 0});
}

bool AnchorLayout::anchor(int controlId, int horizontal, int vertical) {
    for (Entry& e : m_entries) {
        ui::Window* w = e.child.get();
        if (w && w->id() == controlId) {
            e.horizontal = horizontal;
            e.vertical = vertical;
            return true;
        }
    }
    return false;
}

void AnchorLayout::move() {
    ui::Window* window = m_window.get();
    if (!window)
        return;
    base::Rect now = window->screenRect();
    int w = now.width(), h = now.height();
    int w0 = m_setupRect.width(), h0 = m_setupRect.height();
    // A set-up width or height of zero would make the division meaningless, so the ratio is then
    // 1.
    double fx = w0 ? double(w) / w0 : 1.0;
    double fy = h0 ? double(h) / h0 : 1.0;
    ui::WindowPosBatch batch;
    for (const Entry& e : m_entries) {
        ui::Window* child = e.child.get();
        if (!child)
            continue;
        base::Rect r;
        place(e.rect.left, e.rect.right, w, w0, fx, e.horizontal, r.left, r.right);
        place(e.rect.top, e.rect.bottom, h, h0, fy, e.vertical, r.top, r.bottom);
        batch.add(*child, r);
    }
    batch.apply();
}
