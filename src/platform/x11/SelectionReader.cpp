#include "platform/x11/SelectionReader.h"

#include "platform/x11/Connection.h"
#include "platform/x11/XHeaders.h"

#include <cerrno>
#include <chrono>
#include <poll.h>

namespace x11 {

namespace {

struct Wanted {
    int type;
    XID window;
    Atom atom; // the selection of a SelectionNotify, the property of a PropertyNotify
};

int matches(::Display*, XEvent* e, XPointer arg) {
    const auto* w = reinterpret_cast<const Wanted*>(arg);
    if (e->type != w->type || e->xany.window != w->window)
        return 0;
    if (e->type == SelectionNotify)
        return e->xselection.selection == w->atom;
    return e->xproperty.atom == w->atom && e->xproperty.state == PropertyNewValue;
}

// Takes the first queued event that `wanted` describes, waiting for it at
// most the reader's timeout; the other events stay in the queue in order.
bool waitFor(Connection& c, Wanted wanted, XEvent& event) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(SelectionReader::kTimeoutMs);
    for (;;) {
        if (XCheckIfEvent(c.display(), &event, matches, reinterpret_cast<XPointer>(&wanted)))
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{c.fd(), POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

std::optional<std::string> SelectionReader::read(Atom selection, Atom target) {
    const Atom property = m_connection.atom(AtomName::Transfer);
    XDeleteProperty(m_connection.display(), m_requestor, property);
    XConvertSelection(m_connection.display(), selection, target, property, m_requestor,
                      m_connection.lastTime());
    XEvent e;
    if (!waitFor(m_connection, {SelectionNotify, m_requestor, selection}, e) ||
        e.xselection.property == kNone)
        return std::nullopt;
    // The owner wrote the property before it answered: what it said about
    // that is old news, and must not pass for the first piece of an
    // incremental transfer.
    XEvent old;
    Wanted written{PropertyNotify, m_requestor, property};
    while (XCheckIfEvent(m_connection.display(), &old, matches,
                         reinterpret_cast<XPointer>(&written))) {
    }
    Atom type = kNone;
    std::optional<std::string> data = take(&type);
    if (data && type == m_connection.atom(AtomName::Incr))
        return readPieces();
    return data;
}

std::optional<std::string> SelectionReader::take(Atom* typeOut) {
    ::Display* d = m_connection.display();
    const Atom property = m_connection.atom(AtomName::Transfer);
    std::string data;
    long offset = 0; // in 32-bit units, as the protocol counts
    for (;;) {
        Atom type = kNone;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* bytes = nullptr;
        if (XGetWindowProperty(d, m_requestor, property, offset, 1 << 16, 0, AnyPropertyType, &type,
                               &format, &count, &after, &bytes) != Success)
            return std::nullopt;
        if (type == kNone) {
            XFree(bytes);
            return std::nullopt;
        }
        if (typeOut)
            *typeOut = type;
        // Xlib hands 32-bit items as longs; text comes as 8-bit items.
        const std::size_t unit = format == 8 ? 1 : format == 16 ? sizeof(short) : sizeof(long);
        data.append(reinterpret_cast<const char*>(bytes), count * unit);
        XFree(bytes);
        offset += static_cast<long>(count * (format / 8) / 4);
        if (after == 0)
            break;
    }
    // Deleting the property tells an incremental sender to go on.
    XDeleteProperty(d, m_requestor, property);
    m_connection.flush();
    return data;
}

std::optional<std::string> SelectionReader::readPieces() {
    const Atom property = m_connection.atom(AtomName::Transfer);
    std::string all;
    for (;;) {
        XEvent e;
        if (!waitFor(m_connection, {PropertyNotify, m_requestor, property}, e))
            return std::nullopt;
        std::optional<std::string> piece = take();
        if (!piece)
            return std::nullopt;
        if (piece->empty())
            return all;
        all += *piece;
    }
}

} // namespace x11
