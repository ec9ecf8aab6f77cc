/*
 * Runs the wait for input: next() hands out queued input, drains X events through handle(), brings
 * the X windows up to date and only then sleeps in poll. handle() offers an event to the input
 * method, the input translator and the clipboard in turn, and what none of them takes goes to
 * structure(). One event can give several inputs, so they pass through m_pending. install() has to
 * run before the application draws its input from here.
 */
#include "platform/x11/FrontEnd.h"

#include "platform/ui/Application.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ScreenScale.h"
#include "platform/x11/ClipboardBridge.h"
#include "platform/x11/Connection.h"
#include "platform/x11/InputTranslator.h"
#include "platform/x11/MirrorSet.h"
#include "platform/x11/XHeaders.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <poll.h>

namespace x11 {

std::unique_ptr<FrontEnd> FrontEnd::open() {
    return open(std::cout);
}

std::unique_ptr<FrontEnd> FrontEnd::open(std::ostream& out) {
    std::string why;
    std::unique_ptr<Connection> connection = Connection::open(&why);
    if (!connection) {
        out << "no display: running headless" << std::endl;
        std::cerr << "x11: " << why << std::endl;
        return nullptr;
    }
    return std::unique_ptr<FrontEnd>(new FrontEnd(std::move(connection), out));
}

// The members are built in declaration order: the connection comes first and so is destroyed last,
// since the mirrors and the translator keep references to it, and the translator also refers to
// the mirrors.
FrontEnd::FrontEnd(std::unique_ptr<Connection> connection, std::ostream& out)
    : m_connection(std::move(connection)),
      m_mirrors(std::make_unique<MirrorSet>(*m_connection, out)),
      m_input(std::make_unique<InputTranslator>(*m_connection, *m_mirrors)),
      m_clipboard(std::make_unique<ClipboardBridge>(*m_connection)) {}

FrontEnd::~FrontEnd() {
    if (m_installed) {
        ui::Application& a = ui::app();
        // Another input source may have been set since install(), and that one stays in place.
        if (a.inputSource() == this)
            a.setInputSource(nullptr);
        // The provider came from m_clipboard, so it is taken back here, before the members are
        // destroyed.
        a.clipboard().setProvider({});
    }
}

void FrontEnd::install() {
    ui::Application& a = ui::app();
    std::string problem;
    // The display's resolution decides only if the environment gave neither a scale nor a problem.
    if (!ui::useScreenScaleFromEnvironment(problem) && problem.empty())
        a.setScreenScale(ui::screenScaleForDpi(m_connection->dpi()));
    a.clock().setMode(ui::Clock::Mode::Real);
    a.setInputSource(this);
    a.clipboard().setProvider(m_clipboard->provider());
    m_installed = true;
}

// The time left in the form poll takes: -1 waits without limit, 0 does not wait. With the deadline
// at 5000 and the clock at 4800 it gives 200; a deadline already passed gives 0. The upper bound
// of one day keeps the value within an int.
int FrontEnd::waitMs(std::optional<std::int64_t> deadlineMs) const {
    if (!deadlineMs)
        return -1;
    const std::int64_t left = *deadlineMs - ui::app().clock().now();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, 24 * 3600 * 1000));
}

ui::InputSource::Result FrontEnd::next(std::optional<std::int64_t> deadlineMs) {
    ::Display* d = m_connection->display();
    for (;;) {
        if (!m_pending.empty()) {
            Result r{Status::Event, std::move(m_pending.front())};
            m_pending.pop_front();
            return r;
        }
        // Set by structure() when it posts a task. Without this return the task would sit until
        // the next input or the deadline, because poll does not wake for it.
        if (m_taskPosted) {
            m_taskPosted = false;
            return {Status::Timeout, {}}; // back to the loop, which runs the task
        }
        if (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            handle(event);
            continue;
        }
        // Painting waits until the input that has come is handled, as on
        // the desktop, so that a burst of keys costs one picture, not many.
        m_mirrors->sync();
        // The sync may have read events into Xlib's own queue while talking to the server. poll
        // sees only the socket and would sleep over them, so the queue is checked once more.
        if (XPending(d) > 0)
            continue;
        const int wait = waitMs(deadlineMs);
        if (wait == 0)
            return {Status::Timeout, {}};
        pollfd p{m_connection->fd(), POLLIN, 0};
        const int ready = poll(&p, 1, wait);
        if (ready == 0)
            return {Status::Timeout, {}};
        // An interrupted poll goes round the loop again, which works out the remaining time
        // afresh.
        if (ready < 0 && errno != EINTR)
            throw std::runtime_error("x11: waiting for the display failed");
    }
}

paint::Bitmap FrontEnd::screenPicture(const base::Rect& windowRect) {
    m_mirrors->sync();
    return m_mirrors->blitter().get(ui::toScreen(windowRect));
}

void FrontEnd::handle(XEvent& event) {
    // The input method sees every event first and may keep it (composing).
    if (XFilterEvent(&event, kNone))
        return;
    std::vector<ui::InputEvent> inputs;
    // True means the event was of a pointer or key type, even if it gave no input, so it goes no
    // further.
    if (m_input->translate(event, inputs)) {
        // A click makes the next sync set the X focus again, even if the active window is the one
        // that last got it.
        if (event.type == ButtonPress)
            m_mirrors->refocus();
        m_pending.insert(m_pending.end(), inputs.begin(), inputs.end());
        return;
    }
    if (m_clipboard->handle(event))
        return;
    structure(event);
}

void FrontEnd::structure(const XEvent& event) {
    switch (event.type) {
    case Expose:
        if (WindowMirror* m = m_mirrors->mirrorOf(event.xexpose.window))
            m->exposed();
        break;
    case UnmapNotify:
        if (WindowMirror* m = m_mirrors->mirrorOf(event.xunmap.window))
            m->unmapped();
        break;
    case FocusIn:
        // The input context has to name the window that now gets the keys.
        m_input->focusWindow(event.xfocus.window);
        break;
    case MappingNotify: {
        // The keyboard layout changed: key codes mean other symbols now.
        XMappingEvent mapping = event.xmapping;
        XRefreshKeyboardMapping(&mapping);
        break;
    }
    case ClientMessage: {
        // The window manager's close (a keyboard shortcut, its task bar):
        // the window decides, as for a click on its close box. It runs from
        // the loop as a posted task, not inside the wait for input.
        const XClientMessageEvent& c = event.xclient;
        ui::Window* w = m_mirrors->windowOf(c.window);
        if (w && c.message_type == m_connection->atom(AtomName::WmProtocols) &&
            static_cast<Atom>(c.data.l[0]) == m_connection->atom(AtomName::WmDeleteWindow)) {
            // The task holds a handle, not the pointer, because the window may be gone by the time
            // it runs. Whether it is enabled is also asked only then.
            ui::app().postTask([target = w->handle()] {
                ui::Window* t = target.get();
                if (t && t->isEnabled()) {
                    ui::Event close = ui::CloseEvent{};
                    t->dispatch(close);
                }
            });
            m_taskPosted = true;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace x11
