/*
 * Implements the life cycle, tree, geometry, state and event delivery of windows. create()
 * registers the object for a handle and links it to its parent or owner; destroy() undoes this,
 * and much of the code in between does nothing without a live handle. Events pass through the
 * hook, if there is one, and then reach the handler for their type. Positions are stored relative
 * to the parent's client area and turned into screen coordinates by walking up the tree. Changes
 * that affect the display end in invalidate(), which only sets flags.
 */
#include "platform/ui/Window.h"

#include "platform/ui/Application.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/WindowTable.h"

#include <algorithm>

namespace ui {

Window::Window() = default;

Window::~Window() {
    // A caller-owned object going away ends its window; virtual handlers of
    // derived classes no longer run at this point.
    if (isCreated())
        destroy();
}

bool Window::create(const CreateParams& p) {
    if (isCreated())
        return false;
    bool child = (p.style & ws::Child) != 0;
    if (child && (!p.parent || !p.parent->isCreated()))
        return false;
    m_className = p.className;
    m_text = p.text;
    m_style = p.style & ~(ws::Visible | ws::Disabled);
    m_exStyle = p.exStyle;
    m_rect = p.rect;
    m_id = p.id;
    m_visible = false;
    m_enabled = (p.style & ws::Disabled) == 0;
    m_destroying = false;
    // The handle must exist before the calls below, because isCreated() depends on it and
    // dispatch() and show() do nothing without it.
    m_handle = WindowTable::instance().add(this);
    if (child) {
        m_parent = p.parent;
        m_parent->m_children.push_back(this);
        // The font is copied once, at creation; a later setFont() on the parent does not reach
        // existing children.
        m_font = m_parent->m_font;
    } else {
        m_owner = p.owner;
    }
    app().windowCreated(*this);
    onCreate();
    // Showing comes after onCreate(), so whatever that handler builds is in place first. show()
    // also sets the ws::Visible bit that was masked off above.
    if (p.style & ws::Visible)
        show(true);
    return true;
}

void Window::destroy() {
    // The second test stops re-entry, for example when onDestroy() itself calls destroy().
    if (!isCreated() || m_destroying)
        return;
    m_destroying = true;
    // The handler runs first, while the children, the parent link and the handle are still usable.
    onDestroy();
    destroyChildren();
    app().windowDestroyed(*this);
    detachFromTree();
    WindowTable::instance().remove(m_handle);
    m_visible = false;
    // Deletion is handed to the application because this function, and perhaps a handler that
    // called it, is still running on the object.
    if (m_deleteWithWindow)
        app().deleteLater(this);
}

void Window::destroyChildren() {
    // Copy: destroying a child removes it from the list.
    auto kids = m_children;
    for (Window* w : kids)
        w->destroy();
    // Top-level windows owned by this one go with it.
    for (Window* w : app().topLevelWindows())
        if (w->m_owner == this)
            w->destroy();
}

void Window::detachFromTree() {
    if (m_parent) {
        auto& sib = m_parent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        m_parent->invalidate();
    }
    m_parent = nullptr;
    m_owner = nullptr;
}

void Window::setStyle(Style style) {
    // The visible and disabled bits keep their current values whatever the caller passes; show()
    // and enable() are the calls that change them.
    Style keep = m_style & (ws::Visible | ws::Disabled);
    m_style = (style & ~(ws::Visible | ws::Disabled)) | keep;
    onStyleChanged();
    invalidate();
}

void Window::setExStyle(Style exStyle) {
    m_exStyle = exStyle;
    invalidate();
}

void Window::setText(const std::wstring& text) {
    m_text = text;
    onTextChanged();
    invalidate();
}

void Window::setIcon(const paint::Bitmap* icon) {
    m_icon = icon;
    invalidate();
}

Window* Window::topLevel() {
    Window* w = this;
    // Only parent links are followed, so an owned popup is its own top-level window and not its
    // owner.
    while (w->m_parent)
        w = w->m_parent;
    return w;
}

Window* Window::child(int id) const {
    for (Window* w : m_children)
        if (w->m_id == id)
            return w;
    return nullptr;
}

Window* Window::descendant(int id) const {
    // A child's whole subtree is searched before its next sibling, so with duplicate ids the first
    // match in that order wins, even if a later one is less deep.
    for (Window* w : m_children) {
        if (w->m_id == id)
            return w;
        if (Window* d = w->descendant(id))
            return d;
    }
    return nullptr;
}

bool Window::isAncestorOf(const Window* other) const {
    // The walk starts at the parent, so a window is not its own ancestor; null gives false.
    for (const Window* w = other ? other->m_parent : nullptr; w; w = w->m_parent)
        if (w == this)
            return true;
    return false;
}

void Window::bringToFront() {
    if (!m_parent)
        return;
    auto& sib = m_parent->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Index 0 is the front of the z-order.
    sib.insert(sib.begin(), this);
    m_parent->invalidate();
}

void Window::sendToBack() {
    if (!m_parent)
        return;
    auto& sib = m_parent->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.push_back(this);
    m_parent->invalidate();
}

void Window::placeInFrontOf(const Window& sibling) {
    if (!m_parent || sibling.m_parent != m_parent || &sibling == this)
        return;
    auto& sib = m_parent->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The sibling is looked up after the erase, which shifts positions. With children A, B, C,
    // placing C in front of B gives A, C, B. The shared parent checked above ensures that it is
    // found.
    sib.insert(std::find(sib.begin(), sib.end(), &sibling), this);
    m_parent->invalidate();
}

Rect Window::screenRect() const {
    if (!m_parent)
        return m_rect;
    // This recurses through clientToScreen() up to the top-level window. With a parent at (100,
    // 50) whose insets are 4 left and 23 top, a child at (10, 10) lands at (114, 83).
    return m_rect.offset(m_parent->clientToScreen(Point{0, 0}));
}

Rect Window::nonClientInsets() const {
    return metrics::nonClientInsets(m_style, m_exStyle, m_parent == nullptr);
}

Point Window::clientOrigin() const {
    Rect in = nonClientInsets();
    return {in.left, in.top};
}

Rect Window::clientRect() const {
    Rect in = nonClientInsets();
    // A window smaller than its frame gets an empty client area, not a negative one.
    int w = std::max(0, m_rect.width() - in.left - in.right);
    int h = std::max(0, m_rect.height() - in.top - in.bottom);
    return {0, 0, w, h};
}

Point Window::clientToScreen(Point p) const {
    Rect s = screenRect();
    Point o = clientOrigin();
    return {p.x + s.left + o.x, p.y + s.top + o.y};
}

Point Window::screenToClient(Point p) const {
    Point zero = clientToScreen(Point{0, 0});
    return {p.x - zero.x, p.y - zero.y};
}

Rect Window::clientToScreen(const Rect& r) const { return r.offset(clientToScreen(Point{0, 0})); }

Rect Window::screenToClient(const Rect& r) const {
    Point zero = clientToScreen(Point{0, 0});
    return r.offset(-zero.x, -zero.y);
}

void Window::setWindowRect(const Rect& rect) {
    // Compare before m_rect is overwritten; a pure move sends no SizeEvent.
    bool resized = rect.size() != m_rect.size();
    // The parent must repaint too, since the window may uncover part of it.
    if (m_parent)
        m_parent->invalidate();
    m_rect = rect;
    invalidate();
    if (isTopLevel() && app().onTopLevelChanged)
        app().onTopLevelChanged(*this);
    if (resized && isCreated()) {
        Event e = SizeEvent{clientRect().size()};
        dispatch(e);
    }
}

bool Window::isVisibleOnScreen() const {
    for (const Window* w = this; w; w = w->m_parent)
        if (!w->m_visible)
            return false;
    return true;
}

void Window::show(bool visible) {
    if (!isCreated() || m_visible == visible)
        return;
    m_visible = visible;
    if (visible)
        m_style |= ws::Visible;
    else
        m_style &= ~ws::Visible;
    if (m_parent)
        m_parent->invalidate();
    invalidate();
    app().windowShown(*this, visible);
}

bool Window::isEnabledOnScreen() const {
    for (const Window* w = this; w; w = w->m_parent)
        if (!w->m_enabled)
            return false;
    return true;
}

void Window::enable(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_style &= ~ws::Disabled;
    else
        m_style |= ws::Disabled;
    // A disabled window cannot keep the focus or the mouse.
    if (!enabled) {
        Window* f = app().focusWindow();
        // Focus on a descendant counts as well, but disabling a top-level window leaves the focus
        // where it is.
        if (f && (f == this || isAncestorOf(f)) && m_parent)
            app().setFocus(nullptr);
        if (app().captureWindow() == this)
            app().releaseCapture();
    }
    onEnabledChanged();
    invalidate();
}

void Window::setFont(const FontDesc& font) {
    m_font = font;
    invalidate();
}

void Window::setTopmost(bool on) {
    if (on)
        m_exStyle |= wsx::Topmost;
    else
        m_exStyle &= ~wsx::Topmost;
    if (on && isTopLevel())
        app().activate(app().activeWindow()); // re-sorts the z-order
}

void Window::invalidate() {
    m_needsPaint = true;
    if (m_parent) {
        // The top-level window is flagged too, so a change deep in the tree can be noticed there.
        m_parent->m_needsPaint = true;
        Window* top = topLevel();
        top->m_needsPaint = true;
    }
}

void Window::setFocus() { app().setFocus(this); }

bool Window::hasFocus() const { return app().focusWindow() == this; }

void Window::dispatch(Event& event) {
    if (!isCreated())
        return;
    if (m_hook && m_hook->hookEvent(*this, event))
        return;
    dispatchDefault(event);
}

void Window::dispatchDefault(Event& event) {
    // Checked again because the hook may have destroyed the window and still returned false, and
    // because hooks can call this function directly.
    if (!isCreated())
        return;
    // The handler is picked at compile time from the event's type. The result of onMessage() is
    // dropped here; callers that need the answer use sendMessage().
    std::visit(
        [this](auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, MouseEvent>)
                onMouse(e);
            else if constexpr (std::is_same_v<T, KeyEvent>)
                onKey(e);
            else if constexpr (std::is_same_v<T, CharEvent>)
                onChar(e);
            else if constexpr (std::is_same_v<T, CommandEvent>)
                onCommand(e);
            else if constexpr (std::is_same_v<T, FocusEvent>)
                onFocus(e);
            else if constexpr (std::is_same_v<T, SizeEvent>)
                onSize(e);
            else if constexpr (std::is_same_v<T, TimerEvent>)
                onTimer(e);
            else if constexpr (std::is_same_v<T, MessageEvent>)
                onMessage(e);
            else if constexpr (std::is_same_v<T, CloseEvent>)
                onClose();
        },
        event);
}

std::intptr_t Window::deliverMessage(const MessageEvent& m) {
    if (!isCreated())
        return 0;
    // Sent messages go to hookMessage() and not hookEvent(); the hook's answer counts only if it
    // sets handled.
    if (m_hook) {
        bool handled = false;
        std::intptr_t r = m_hook->hookMessage(*this, m, handled);
        if (handled)
            return r;
    }
    return onMessage(m);
}

std::intptr_t Window::sendMessage(int msg, std::intptr_t wparam, std::intptr_t lparam) {
    return deliverMessage(MessageEvent{msg, wparam, lparam});
}

void Window::sendCommand(int id, int code, WindowHandle from) {
    Event e = CommandEvent{id, code, from};
    dispatch(e);
}

void Window::notifyParent(int code) {
    // The parent handles the command before this call returns, so its handler may already have
    // changed or destroyed this window. A top-level window notifies nobody.
    if (m_parent)
        m_parent->sendCommand(m_id, code, m_handle);
}

bool Window::preTranslateKey(const KeyEvent& key) { return false; }

HitArea Window::hitTest(Point clientPos) const {
    // Without a parent the point may lie on the frame or caption; a child reports all points as
    // client area unless a subclass overrides this.
    if (!m_parent)
        return metrics::frameHitTest(*this, clientPos);
    return HitArea::Client;
}

Cursor Window::cursorAt(Point) const { return Cursor::Arrow; }

} // namespace ui
