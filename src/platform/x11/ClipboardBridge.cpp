/*
 * Offers the program's copied text to other X clients and fetches theirs. The provider's two
 * callbacks lead to setText and text, while handle must be fed the X events: a request goes
 * through answer to put, which stores the data in a property on the requestor's window before the
 * reply is sent. Text larger than one chunk becomes an entry in m_transfers and advances by one
 * piece per property deletion. m_text and m_ownedSince describe the current ownership and are set
 * together in setText.
 */
#include "platform/x11/ClipboardBridge.h"

#include "platform/base/Text.h"
#include "platform/x11/Connection.h"
#include "platform/x11/SelectionReader.h"
#include "platform/x11/XHeaders.h"

#include <algorithm>
#include <cstdio>

namespace x11 {

namespace {

// An incremental transfer whose requestor stopped asking is given up after this.
constexpr auto kTransferPatience = std::chrono::seconds(30);

// Latin-1 covers code points up to 0xFF, so é stays one byte, while the euro sign (0x20AC) turns
// into a question mark.
std::string toLatin1(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text)
        out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
    return out;
}

std::wstring fromLatin1(const std::string& bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    // The unsigned type matters: a signed char would turn byte 0xE9 into a negative value instead
    // of code point 0xE9.
    for (unsigned char c : bytes)
        out.push_back(static_cast<wchar_t>(c));
    return out;
}

} // namespace

ClipboardBridge::ClipboardBridge(Connection& connection) : m_connection(connection) {
    XSetWindowAttributes a{};
    a.event_mask = PropertyChangeMask;
    // X requires depth and border 0 for an InputOnly window; CopyFromParent is 0 and so serves as
    // the depth.
    m_window = XCreateWindow(connection.display(), connection.root(), -10, -10, 1, 1, 0,
                             CopyFromParent, InputOnly, CopyFromParent, CWEventMask, &a);
}

ClipboardBridge::~ClipboardBridge() {
    XDestroyWindow(m_connection.display(), m_window);
}

ui::Clipboard::Provider ClipboardBridge::provider() {
    // Both callbacks capture this, so the provider must not be called after the bridge is
    // destroyed.
    return {[this](const std::wstring& t) { setText(t); }, [this] { return text(); }};
}

void ClipboardBridge::setText(const std::wstring& text) {
    ::Display* d = m_connection.display();
    const Atom clipboard = m_connection.atom(AtomName::Clipboard);
    m_text = base::toUtf8(text);
    // The same time is given to the server, compared with later requests in answer, and returned
    // for the TIMESTAMP target.
    m_ownedSince = m_connection.lastTime();
    XSetSelectionOwner(d, clipboard, m_window, m_ownedSince);
    // XSetSelectionOwner reports no result, and the server ignores it when the time is older than
    // the last ownership change, so asking for the owner is the way to find out.
    if (XGetSelectionOwner(d, clipboard) != m_window)
        std::fprintf(
            stderr,
            "x11: the clipboard could not be taken; other programs do not see the copied text\n");
}

std::wstring ClipboardBridge::text() {
    const Atom clipboard = m_connection.atom(AtomName::Clipboard);
    const XID owner = XGetSelectionOwner(m_connection.display(), clipboard);
    // Our own text comes straight from memory, without a conversion request to ourselves.
    if (owner == m_window)
        return base::fromUtf8(m_text);
    if (owner == kNone)
        return {};
    SelectionReader reader(m_connection, m_window);
    // UTF-8 is tried first because STRING can carry only Latin-1; it remains the fallback for
    // owners that offer nothing else.
    if (auto utf8 = reader.read(clipboard, m_connection.atom(AtomName::Utf8String)))
        return base::fromUtf8(*utf8);
    if (auto latin1 = reader.read(clipboard, XA_STRING))
        return fromLatin1(*latin1);
    return {};
}

bool ClipboardBridge::handle(const XEvent& e) {
    switch (e.type) {
    case SelectionRequest:
        if (e.xselectionrequest.owner != m_window)
            return false;
        answer(e);
        return true;
    case SelectionClear:
        if (e.xselectionclear.window != m_window)
            return false;
        // Another client has taken the selection. Running transfers hold their own copy of the
        // data and can still finish.
        m_text.clear();
        return true;
    case PropertyNotify:
        if (e.xproperty.state != PropertyDelete)
            return false;
        continueTransfer(e.xproperty.window, e.xproperty.atom);
        return true;
    default:
        return false;
    }
}

void ClipboardBridge::answer(const XEvent& e) {
    const XSelectionRequestEvent& r = e.xselectionrequest;
    // Clients from before the current conventions name no property.
    const Atom property = r.property == kNone ? r.target : r.property;
    // A request dated before we took the selection was meant for the previous owner: owned since
    // 5000, one stamped 4900 is refused and one stamped 5100 served. CurrentTime carries no date
    // and is accepted.
    const bool ours = r.selection == m_connection.atom(AtomName::Clipboard) &&
                      (r.time == CurrentTime || r.time >= m_ownedSince);
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = r.requestor;
    reply.xselection.selection = r.selection;
    reply.xselection.target = r.target;
    reply.xselection.time = r.time;
    // put runs here, before the event is sent, so the data is in place when the requestor hears of
    // it. A property of None tells it that the conversion was refused.
    reply.xselection.property = ours && put(r.requestor, property, r.target) ? property : kNone;
    // With an empty event mask, the event goes to the client that created the requestor window.
    XSendEvent(m_connection.display(), r.requestor, 0, 0, &reply);
    m_connection.flush();
}

bool ClipboardBridge::put(XID requestor, Atom property, Atom target) {
    ::Display* d = m_connection.display();
    const Atom utf8 = m_connection.atom(AtomName::Utf8String);
    if (target == m_connection.atom(AtomName::Targets)) {
        // For format 32 Xlib expects an array of C longs, even where a long has 64 bits. Atom is
        // an unsigned long and fits, and the length counts items, not bytes.
        const Atom targets[] = {m_connection.atom(AtomName::Targets),
                                m_connection.atom(AtomName::Timestamp), utf8,
                                m_connection.atom(AtomName::Text), XA_STRING};
        XChangeProperty(d, requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets),
                        static_cast<int>(std::size(targets)));
        return true;
    }
    if (target == m_connection.atom(AtomName::Timestamp)) {
        const long time = static_cast<long>(m_ownedSince);
        XChangeProperty(d, requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    // TEXT leaves the encoding to the owner, so the property is typed UTF8_STRING to tell the
    // requestor what it got.
    if (target == utf8 || target == m_connection.atom(AtomName::Text)) {
        putData(requestor, property, utf8, m_text);
        return true;
    }
    if (target == XA_STRING) {
        putData(requestor, property, XA_STRING, toLatin1(base::fromUtf8(m_text)));
        return true;
    }
    return false; // MULTIPLE and other targets are refused
}

void ClipboardBridge::putData(XID requestor, Atom property, Atom type, std::string data) {
    ::Display* d = m_connection.display();
    if (static_cast<long>(data.size()) <= m_connection.maxChunkBytes()) {
        XChangeProperty(d, requestor, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(data.size()));
        return;
    }
    // Too large for one request: announce the size, then send a piece each
    // time the requestor deletes the property.
    dropStaleTransfers();
    // Selected before the INCR property is written, since the requestor's deletion of that
    // property is the signal for the first piece and must not be missed.
    XSelectInput(d, requestor, PropertyChangeMask);
    const long size = static_cast<long>(data.size());
    XChangeProperty(d, requestor, property, m_connection.atom(AtomName::Incr), 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&size), 1);
    m_transfers.push_back(
        {requestor, property, type, std::move(data), 0, std::chrono::steady_clock::now()});
}

void ClipboardBridge::continueTransfer(XID window, Atom property) {
    auto it = std::find_if(m_transfers.begin(), m_transfers.end(), [&](const Transfer& t) {
        return t.requestor == window && t.property == property;
    });
    // Deletions that belong to no running transfer end here.
    if (it == m_transfers.end())
        return;
    // With a limit of 262144 bytes, a text of 600000 goes out as 262144, 262144 and 75712 bytes;
    // the next deletion finds nothing left and yields a piece of 0.
    const std::size_t piece = std::min(it->data.size() - it->sent,
                                       static_cast<std::size_t>(m_connection.maxChunkBytes()));
    XChangeProperty(m_connection.display(), window, property, it->type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(it->data.data() + it->sent),
                    static_cast<int>(piece));
    it->sent += piece;
    // The empty piece after the last one ends the transfer.
    if (piece == 0) {
        // Event masks are kept per client, so this ends only our interest in the window and leaves
        // the requestor's own selection alone.
        XSelectInput(m_connection.display(), window, NoEventMask);
        m_transfers.erase(it);
    }
    m_connection.flush();
}

void ClipboardBridge::dropStaleTransfers() {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(m_transfers,
                  [&](const Transfer& t) { return now - t.started > kTransferPatience; });
}

} // namespace x11
