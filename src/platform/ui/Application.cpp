/*
 * Runs the event loop and keeps the state shared by the windows: stacking order, activation,
 * focus, capture, popups, timers and posted work. One loop step runs a posted item, else a due
 * timer, else takes the next input and routes it to a window. Windows are mostly remembered as
 * handles, which resolve to null once the window is gone, so they are resolved again after
 * handlers have run. Deletion is put off to a list that is emptied between steps. Activation and
 * focus call each other and rely on their state being set before the call.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/KeyTranslation.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/ScreenScale.h"
#include "platform/ui/TooltipTracker.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Resolves the handles of a list, dropping stale ones.
std::vector<Window*> live(const std::vector<WindowHandle>& handles) {
    std::vector<Window*> out;
    for (const auto& h : handles)
        if (Window* w = h.get())
            out.push_back(w);
    return out;
}

bool isNonClient(HitArea a) { return a != HitArea::Client && a != HitArea::Transparent && a != HitArea::Nowhere; }

// The deepest visible, enabled, non-transparent descendant of `parent` at
// `p` (parent's client coordinates), or null.
Window* childAt(const Window& parent, Point p) {
    // The first child in the list that contains the point wins. Disabled children are passed over,
    // so their clicks fall to the parent.
    for (Window* c : parent.children()) {
        if (!c->isVisible() || !c->isEnabled() || !c->windowRect().contains(p))
            continue;
        // From the parent's client area to the child's: with p at (50, 40), the child at (30, 30)
        // and its client origin at (2, 2), local is (18, 8).
        Point local = p - c->windowRect().topLeft() - c->clientOrigin();
        if (c->hitTest(local) == HitArea::Transparent)
            continue;
        if (Window* d = childAt(*c, local))
            return d;
        return c;
    }
    return nullptr;
}

} // namespace

Application& Application::instance() {
    static Application* app = new Application(); // lives for the process
    return *app;
}

Clipboard& Application::clipboard() {
    if (!m_clipboard)
        m_clipboard = std::make_unique<Clipboard>();
    return *m_clipboard;
}

TooltipTracker& Application::tooltips() {
    if (!m_tooltips)
        m_tooltips = std::make_unique<TooltipTracker>();
    return *m_tooltips;
}

// ---- loops ---------------------------------------------------------------

bool Application::runGuarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        // The work's own memory is released by now, which leaves enough to
        // say so.
        messageBox(activeWindow(), L"There is not enough memory to finish the operation.", L"Out of memory",
                   mb::Ok | mb::IconError);
        return false;
    }
}

bool Application::runOnePending() {
    if (m_posted.empty())
        return false;
    // Taken off the queue before it runs, because the work may start a modal loop that reads the
    // same queue and would otherwise run it again.
    Posted p = std::move(m_posted.front());
    m_posted.pop_front();
    // An entry holds either a task or a message. A message whose window has gone is dropped, yet
    // still counts as handled.
    runGuarded([&] {
        if (p.task)
            p.task();
        else if (Window* w = p.target.get())
            w->deliverMessage(p.message);
    });
    return true;
}

bool Application::fireOneTimer() {
    // Starts as true so that a timer callback that ran out of memory still counts as fired; the
    // assignment is skipped in that case.
    bool fired = true;
    runGuarded([&] { fired = m_timers.fireOneDue(m_clock.now()); });
    return fired;
}

// Posted work goes before timers, and the queue is looked at again after each timer, so work
// posted by a callback runs before the next one. No input is read here.
void Application::processPending() {
    flushDeleted();
    for (;;) {
        if (runOnePending())
            continue;
        if (fireOneTimer())
            continue;
        break;
    }
    flushDeleted();
}

// Does at most one thing and returns, which lets a modal loop test its end condition between any
// two steps.
void Application::processOne() {
    flushDeleted();
    if (runOnePending())
        return;
    if (fireOneTimer())
        return;
    if (!m_input)
        throw InputExhausted();
    // The input source is told when the next timer is due. A result that is neither an event nor
    // the end of input simply returns, and the next step looks at the timers again.
    InputSource::Result r = m_input->next(m_timers.nextDue());
    if (r.status == InputSource::Status::Exhausted)
        throw InputExhausted();
    if (r.status == InputSource::Status::Event)
        dispatchInput(r.event);
}

void Application::runModalLoop(const std::function<bool()>& done) {
    ++m_modalDepth;
    // A destructor lowers the depth again, so the count also stays right when an exception leaves
    // the loop.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_modalDepth};
    // The condition is tested first, so a loop that is already finished handles nothing.
    while (!done())
        processOne();
}

void Application::post(WindowHandle target, const MessageEvent& message) {
    m_posted.push_back({target, message, {}});
}

void Application::postTask(std::function<void()> task) { m_posted.push_back({{}, {}, std::move(task)}); }

void Application::setTimer(Window& window, int id, int intervalMs) {
    m_timers.setWindowTimer(window.handle(), id, intervalMs, m_clock.now());
}

bool Application::killTimer(Window& window, int id) { return m_timers.killWindowTimer(window.handle(), id); }

int Application::setTimer(int intervalMs, TimerQueue::Callback callback) {
    return m_timers.setCallbackTimer(intervalMs, std::move(callback), m_clock.now());
}

bool Application::killTimer(int id) { return m_timers.killCallbackTimer(id); }

// Works on a virtual clock only, and a negative amount counts as zero. The clock stops at each due
// time on the way: going from 1000 by 500 with timers due at 1200 and 1400 fires them at those
// times and ends at 1500. A timer due exactly at the target still fires.
void Application::advanceTime(std::int64_t ms) {
    if (m_clock.mode() != Clock::Mode::Virtual)
        return;
    std::int64_t target = m_clock.now() + std::max<std::int64_t>(ms, 0);
    for (;;) {
        // Emptied before the next due time is read, because posted work may set or kill timers.
        while (runOnePending()) {
        }
        auto due = m_timers.nextDue();
        if (!due || *due > target)
            break;
        m_clock.advanceTo(*due);
        m_timers.fireOneDue(m_clock.now());
    }
    m_clock.advanceTo(target);
}

// A window may be handed in more than once; it is listed once, as a second entry would delete it
// twice.
void Application::deleteLater(Window* window) {
    if (std::find(m_graveyard.begin(), m_graveyard.end(), window) == m_graveyard.end())
        m_graveyard.push_back(window);
}

void Application::flushDeleted() {
    while (!m_graveyard.empty()) {
        // The list is moved out first because a destructor may call deleteLater and change it
        // during the loop. The outer loop then picks up what was added.
        auto dead = std::move(m_graveyard);
        m_graveyard.clear();
        for (Window* w : dead)
            delete w;
    }
}

// ---- windows -------------------------------------------------------------

void Application::windowCreated(Window& window) {
    // The list runs from front to back, so a new window starts in front. Child windows are not
    // listed.
    if (window.isTopLevel())
        m_topLevels.insert(m_topLevels.begin(), window.handle());
}

std::vector<Window*> Application::topLevelWindows() const { return live(m_topLevels); }

// Follows the whole chain of owners, so indirect ownership counts too. A window is not its own
// owner here.
static bool isOwnedBy(const Window& window, const Window& owner) {
    for (const Window* o = window.owner(); o; o = o->owner())
        if (o == &owner)
            return true;
    return false;
}

// A window owned by a topmost window is topmost too, so that a message box
// of a topmost window is not hidden behind it.
static bool inTopmostBand(const Window& window) {
    for (const Window* w = &window; w; w = w->owner())
        if (w->isTopmost())
            return true;
    return false;
}

void Application::raiseTopLevel(Window& window) {
    auto h = window.handle();
    // Removed before it is inserted again, so that the window stays listed once.
    std::erase(m_topLevels, h);
    // Topmost windows stay in front of the others.
    auto pos = m_topLevels.begin();
    if (!inTopmostBand(window))
        while (pos != m_topLevels.end() && pos->get() && inTopmostBand(*pos->get()))
            ++pos;
    m_topLevels.insert(pos, h);
    // Windows it owns stay in front of it, as on the desktop: raising a
    // dialog never hides the find window it opened.
    std::vector<WindowHandle> owned;
    for (const WindowHandle& t : m_topLevels)
        if (t.get() && isOwnedBy(*t.get(), window))
            owned.push_back(t);
    // The owned windows keep their order and go directly in front of their owner. With A, B, D
    // from the front and D owned by B, raising B gives B, A, D and then D, B, A.
    if (!owned.empty()) {
        std::erase_if(m_topLevels, [&](const WindowHandle& t) { return std::find(owned.begin(), owned.end(), t) != owned.end(); });
        m_topLevels.insert(std::find(m_topLevels.begin(), m_topLevels.end(), h), owned.begin(), owned.end());
    }
    // Popups stay in front of everything while open.
    for (auto it = m_popups.rbegin(); it != m_popups.rend(); ++it) {
        if (*it == h)
            continue;
        std::erase(m_topLevels, *it);
        m_topLevels.insert(m_topLevels.begin(), *it);
    }
}

void Application::windowShown(Window& window, bool visible) {
    if (!window.isTopLevel())
        return;
    if (visible) {
        // A window that must not take the activation, such as a popup with this style, only comes
        // to the front.
        if (window.exStyle() & wsx::NoActivate)
            raiseTopLevel(window);
        else
            activate(&window);
    } else if (m_active == window.handle()) {
        restoreActivation(window);
    }
    if (onTopLevelChanged)
        onTopLevelChanged(window);
}

void Application::activate(Window* window) {
    // Null clears the active window but leaves the focus alone.
    if (!window) {
        m_active = {};
        return;
    }
    // Any window may be passed; its top-level window is the one activated. Hidden, disabled and
    // non-activating windows are ignored.
    window = window->topLevel();
    if (!window->isVisible() || !window->isEnabled() || (window->exStyle() & wsx::NoActivate))
        return;
    Window* old = m_active.get();
    if (old != window) {
        // The window left behind is remembered, so that restoreActivation can return to it when
        // this one closes or hides.
        if (old)
            m_activationHistory.push_back(old->handle());
        // Set before the focus moves, because setFocus activates the window of the new focus if it
        // is not active yet. The two would otherwise call each other again.
        m_active = window->handle();
        if (old)
            old->invalidate();
        window->invalidate();
    }
    raiseTopLevel(*window);
    Window* f = m_focus.get();
    // A focus already inside this window is kept. Otherwise the control that had it last gets it
    // back, or the window names one itself.
    if (!f || f->topLevel() != window) {
        Window* last = lastFocusIn(*window);
        setFocus(last ? last : window->focusOnActivation());
    }
}

// Walks up from the remembered control to the first ancestor that can be used. The top-level
// window itself is not returned; null leaves the choice to the caller.
Window* Application::lastFocusIn(const Window& top) const {
    for (const auto& [window, focus] : m_lastFocus) {
        if (window != top.handle())
            continue;
        // A control hidden since (a grid's cell editor) leaves it to its parent.
        for (Window* w = focus.get(); w && w != &top; w = w->parent())
            if (w->topLevel() == &top && w->isVisibleOnScreen() && w->isEnabledOnScreen())
                return w;
        return nullptr;
    }
    return nullptr;
}

// Keeps one entry per top-level window, overwriting the old one, so lastFocusIn may stop at the
// first match.
void Application::rememberFocus(Window& focus) {
    const WindowHandle top = focus.topLevel()->handle();
    for (auto& [window, last] : m_lastFocus) {
        if (window == top) {
            last = focus.handle();
            return;
        }
    }
    m_lastFocus.emplace_back(top, focus.handle());
}

void Application::restoreActivation(Window& leaving) {
    // Cleared first, so that activate does not put the leaving window back into the history.
    m_active = {};
    // Goes back through the history, newest first. Entries that are gone, hidden or disabled are
    // dropped for good. The owner is tried only when none is left.
    while (!m_activationHistory.empty()) {
        Window* w = m_activationHistory.back().get();
        m_activationHistory.pop_back();
        if (w && w != &leaving && w->isVisible() && w->isEnabled()) {
            activate(w);
            return;
        }
    }
    if (Window* o = leaving.owner(); o && o->isCreated() && o->isVisible() && o->isEnabled())
        activate(o);
}

// Clears the references to the window in the order list, popups, timers, capture and focus. The
// focus is also cleared when it sits in a descendant.
void Application::windowDestroyed(Window& window) {
    m_timers.killWindowTimers(window.handle());
    std::erase_if(m_lastFocus, [&](const auto& entry) { return entry.first == window.handle(); });
    // A control that goes (a grid's cell editor) leaves the focus to come
    // back to its parent.
    for (auto& [top, last] : m_lastFocus)
        if (last == window.handle())
            last = window.parent() && !window.parent()->isTopLevel() ? window.parent()->handle() : WindowHandle{};
    if (m_capture == window.handle())
        m_capture = {};
    if (Window* f = m_focus.get(); f && (f == &window || window.isAncestorOf(f)))
        m_focus = {};
    std::erase(m_popups, window.handle());
    if (window.isTopLevel()) {
        std::erase(m_topLevels, window.handle());
        if (m_active == window.handle())
            restoreActivation(window);
        if (onTopLevelChanged)
            onTopLevelChanged(window);
    } else if (!m_focus.get()) {
        // A focused child went away: the focus stays in its dialog.
        if (Window* p = window.parent(); p && p->isCreated()) {
            Window* top = p->topLevel();
            // Set directly, so the top-level window gets no focus event here. A window that is not
            // active does not take the focus.
            if (top->handle() == m_active)
                m_focus = top->handle();
        }
    }
    if (m_mainWindow == window.handle())
        m_mainWindow = {};
}

void Application::setScreenScale(double scale) {
    // Infinity and NaN become the smallest scale. NaN would pass through the clamp and never
    // compare equal to the current scale.
    scale = std::isfinite(scale) ? std::clamp(scale, kMinScreenScale, kMaxScreenScale) : kMinScreenScale;
    if (scale == m_screenScale)
        return;
    m_screenScale = scale;
    for (Window* top : topLevelWindows()) {
        top->invalidate();
        if (onTopLevelChanged)
            onTopLevelChanged(*top);
    }
}

void Application::setMainWindow(Window* window) { m_mainWindow = window ? window->handle() : WindowHandle{}; }

void Application::setFocus(Window* window) {
    Window* old = m_focus.get();
    if (old == window)
        return;
    if (window && !window->isCreated())
        return;
    // Set before the events go out, so that handlers asking for the focus already see the new one.
    // The losing window is told who gains it, and the gaining one who lost it.
    m_focus = window ? window->handle() : WindowHandle{};
    if (old) {
        Event e = FocusEvent{false, m_focus};
        old->dispatch(e);
        old->invalidate();
    }
    // The kill-focus handler may have moved the focus elsewhere.
    if (window && m_focus == window->handle()) {
        // Only controls are remembered; focus on the top-level window itself would give
        // lastFocusIn nothing to return.
        if (!window->isTopLevel())
            rememberFocus(*window);

        Event e = FocusEvent{true, old ? old->handle() : WindowHandle{}};
        window->dispatch(e);
        window->invalidate();
        Window* top = window->topLevel();
        // Focusing a control in an inactive window activates that window. When activate itself set
        // the focus, the window is already active and this is skipped.
        if (m_active != top->handle() && top->isVisible() && !(top->exStyle() & wsx::NoActivate))
            activate(top);
    }
}

void Application::setCapture(Window* window) { m_capture = window ? window->handle() : WindowHandle{}; }

void Application::releaseCapture() { m_capture = {}; }

void Application::pushPopup(Window* popup) {
    m_popups.push_back(popup->handle());
    raiseTopLevel(*popup);
}

void Application::popPopup(Window* popup) { std::erase(m_popups, popup->handle()); }

// The popup opened last that still exists. Key and text input go to it before the focused window.
Window* Application::topPopup() const {
    for (auto it = m_popups.rbegin(); it != m_popups.rend(); ++it)
        if (Window* w = it->get())
            return w;
    return nullptr;
}

// Searches from front to back. A window that reports the point as transparent or outside lets the
// search go on to the window behind it.
Window* Application::windowFromPoint(Point screenPos, HitArea* area) const {
    for (Window* top : live(m_topLevels)) {
        if (!top->isVisible() || !top->screenRect().contains(screenPos))
            continue;
        Point local = top->screenToClient(screenPos);
        HitArea a = top->hitTest(local);
        if (a == HitArea::Nowhere || a == HitArea::Transparent)
            continue;
        if (area)
            *area = a;
        // Frame parts belong to the top-level window, so children are searched only for points in
        // the client area.
        if (a != HitArea::Client)
            return top;
        // A disabled window is still returned, since it covers what lies behind it; dispatchMouse
        // then ignores the click.
        if (!top->isEnabled())
            return top;
        if (Window* c = childAt(*top, local))
            return c;
        return top;
    }
    return nullptr;
}

// ---- input ---------------------------------------------------------------

void Application::dispatchInput(const InputEvent& input) {
    runGuarded([&] { dispatchOne(input); });
    // Windows are deleted only after the handlers have returned, as these may still be using them.
    flushDeleted();
}

void Application::dispatchOne(const InputEvent& input) {
    std::visit(
        [this](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, MouseInput>)
                dispatchMouse(e);
            else if constexpr (std::is_same_v<T, KeyInput>)
                dispatchKey(e);
            else if constexpr (std::is_same_v<T, TextInput>)
                dispatchText(e);
            else if constexpr (std::is_same_v<T, TimeInput>)
                advanceTime(e.milliseconds);
            else if constexpr (std::is_same_v<T, QuitInput>)
                throw QuitRequested();
            else if constexpr (std::is_same_v<T, AppInput>) {
                if (m_appInput)
                    m_appInput(e);
            }
        },
        input);
}

void Application::mouseToWindow(Window& target, MouseEvent::Kind kind, const MouseInput& input) {
    MouseEvent me;
    me.kind = kind;
    me.button = input.button;
    me.pos = target.screenToClient(input.screenPos);
    me.mods = input.mods;
    me.wheelDelta = input.wheelDelta;
    Event e = me;
    target.dispatch(e);
}

namespace {
MouseEvent::Kind kindOf(const MouseInput& in) {
    switch (in.kind) {
    case MouseInput::Kind::Down:
        return in.doubleClick ? MouseEvent::Kind::DoubleClick : MouseEvent::Kind::Down;
    case MouseInput::Kind::Up:
        return MouseEvent::Kind::Up;
    case MouseInput::Kind::Wheel:
        return MouseEvent::Kind::Wheel;
    case MouseInput::Kind::Move:
        break;
    }
    return MouseEvent::Kind::Move;
}

// Moves the edges that the grabbed area names; a corner matches two of the tests. The opposite
// edge stays put and the minimum size holds: with left 100, right 300, minimum 150 and a move of
// 80, left becomes min(180, 150) = 150.
Rect dragFrame(const Rect& r, HitArea a, Point d, Size minimum) {
    Rect n = r;
    auto has = [a](std::initializer_list<HitArea> l) { return std::find(l.begin(), l.end(), a) != l.end(); };
    if (a == HitArea::Caption)
        return r.offset(d);
    if (has({HitArea::BorderLeft, HitArea::BorderTopLeft, HitArea::BorderBottomLeft}))
        n.left = std::min(r.left + d.x, r.right - minimum.width);
    if (has({HitArea::BorderRight, HitArea::BorderTopRight, HitArea::BorderBottomRight}))
        n.right = std::max(r.right + d.x, r.left + minimum.width);
    if (has({HitArea::BorderTop, HitArea::BorderTopLeft, HitArea::BorderTopRight}))
        n.top = std::min(r.top + d.y, r.bottom - minimum.height);
    if (has({HitArea::BorderBottom, HitArea::BorderBottomLeft, HitArea::BorderBottomRight}))
        n.bottom = std::max(r.bottom + d.y, r.top + minimum.height);
    return n;
}
} // namespace

void Application::handleNonClient(Window& top, HitArea area, const MouseInput& input) {
    // Any frame part starts a drag record with the left button. The close box uses it only to
    // remember where the press began.
    if (input.kind == MouseInput::Kind::Down && input.button == MouseButton::Left) {
        m_frameDrag = {top.handle(), area, input.screenPos, top.windowRect()};
        return;
    }
    // Closing needs both press and release on the close box of the same window, so sliding off it
    // before letting go cancels.
    if (input.kind == MouseInput::Kind::Up && m_frameDrag.window == top.handle() &&
        m_frameDrag.area == HitArea::CloseBox && area == HitArea::CloseBox) {
        m_frameDrag = {};
        Event e = CloseEvent{};
        top.dispatch(e);
    }
}

void Application::dispatchMouse(const MouseInput& input) {
    // Updated before any routing, so that handlers see the position and modifiers of this event.
    m_cursorPos = input.screenPos;
    m_keyState = input.mods;
    tooltips().mouseInput(input);
    // A frame drag (move or resize) follows the mouse until the button is up.
    if (Window* dragged = m_frameDrag.window.get(); dragged && m_frameDrag.area != HitArea::CloseBox) {
        Point d = input.screenPos - m_frameDrag.start;
        // Computed from the rectangle at the start of the drag and the total distance, not step by
        // step. A frame held at its minimum therefore meets the mouse again when it comes back.
        dragged->setWindowRect(dragFrame(m_frameDrag.startRect, m_frameDrag.area, d, dragged->minimumTrackSize()));
        if (input.kind == MouseInput::Kind::Up)
            m_frameDrag = {};
        return;
    }
    // The capturing window gets the event wherever the mouse is, without hit testing, activation
    // or a change of focus.
    if (Window* cap = m_capture.get()) {
        mouseToWindow(*cap, kindOf(input), input);
        return;
    }
    HitArea area = HitArea::Client;
    Window* target = windowFromPoint(input.screenPos, &area);
    // The release after a press on the close box ends here and reaches no window as a mouse event,
    // whether it closes anything or not.
    if (input.kind == MouseInput::Kind::Up && m_frameDrag.area == HitArea::CloseBox) {
        if (target && target->isTopLevel())
            handleNonClient(*target, area, input);
        m_frameDrag = {};
        return;
    }
    if (!target) {
        m_cursor = Cursor::Arrow;
        return;
    }
    Window* top = target->topLevel();
    if (input.kind != MouseInput::Kind::Move && !top->isEnabled())
        return; // a window disabled by a modal loop ignores the mouse
    if (input.kind == MouseInput::Kind::Down && m_active != top->handle())
        activate(top);
    if (isNonClient(area)) {
        m_cursor = Cursor::Arrow;
        handleNonClient(*top, area, input);
        return;
    }
    if (input.kind == MouseInput::Kind::Move)
        m_cursor = target->cursorAt(target->screenToClient(input.screenPos));
    // The focus moves before the press is delivered, so the control handles its click already
    // focused.
    if (input.kind == MouseInput::Kind::Down && target->takesFocusOnClick() && target->isEnabledOnScreen())
        setFocus(target);
    // Activation and focus handlers have run by now and may have destroyed the target.
    if (!target->isCreated())
        return;
    mouseToWindow(*target, kindOf(input), input);
}

// Offers the key to the target and then to each parent, at each level to the hook before the
// window itself. True means the key is used up.
bool Application::preTranslate(Window& target, const KeyEvent& key) {
    WindowHandle start = target.handle();
    for (Window* w = start.get(); w; w = w->parent()) {
        if (w->hook() && w->hook()->hookPreTranslateKey(*w, key))
            return true;
        if (w->preTranslateKey(key))
            return true;
        if (!start.get())
            return true; // the window went away while handling: the key is spent
    }
    return false;
}

void Application::deliverKey(Window& target, const KeyEvent& key) {
    WindowHandle h = target.handle();
    if (preTranslate(target, key))
        return;
    Window* t = h.get();
    if (!t)
        return;
    Event e = key;
    t->dispatch(e);
    if (key.kind != KeyEvent::Kind::Down)
        return;
    // A key press may also yield a character, which follows the key event. It goes to the window
    // that got the key, even if handling that moved the focus elsewhere.
    if (wchar_t ch = translateKey(key.key, key.mods); ch != 0) {
        if (Window* again = h.get()) {
            Event c = CharEvent{ch, key.mods};
            again->dispatch(c);
        }
    }
}

void Application::dispatchKey(const KeyInput& input) {
    m_keyState = input.mods;
    KeyEvent key{input.down ? KeyEvent::Kind::Down : KeyEvent::Kind::Up, input.key, input.mods};
    // An open popup comes first, then the focus, then the active window. Keys for a disabled
    // top-level window are dropped.
    Window* target = topPopup();
    if (!target)
        target = m_focus.get();
    if (!target)
        target = m_active.get();
    if (!target || !target->topLevel()->isEnabled())
        return;
    deliverKey(*target, key);
}

void Application::dispatchText(const TextInput& input) {
    // The target is looked up anew for each character, because handling one may move the focus or
    // close a popup. Text goes straight to the window as characters, without key events or
    // pre-translation.
    for (wchar_t ch : input.text) {
        Window* target = topPopup();
        if (!target)
            target = m_focus.get();
        if (!target)
            return;
        Event c = CharEvent{ch, {}};
        target->dispatch(c);
        flushDeleted();
    }
}

} // namespace ui
