#include "platform/x11/Connection.h"

#include "platform/x11/XHeaders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace x11 {

namespace {

// The default handler ends the process on any error; a window that went away
// between a request and its answer (a requestor of the clipboard, say) is
// normal on a desktop, so errors are reported and the session goes on.
int reportError(::Display* display, XErrorEvent* error) {
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "x11: %s (request %d)\n", text, error->request_code);
    return 0;
}

const char* const kAtomNames[] = {
    "CLIPBOARD",
    "TARGETS",
    "UTF8_STRING",
    "TEXT",
    "INCR",
    "TIMESTAMP",
    "QVX_TRANSFER",
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "_NET_WM_NAME",
    "_NET_WM_ICON",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_MOTIF_WM_HINTS",
};
static_assert(std::size(kAtomNames) == static_cast<std::size_t>(AtomName::Count));

} // namespace

std::unique_ptr<Connection> Connection::open(std::string* why) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        *why = "DISPLAY is not set";
        return nullptr;
    }
    ::Display* display = XOpenDisplay(name);
    if (!display) {
        *why = std::string("cannot open display ") + name;
        return nullptr;
    }
    XSetErrorHandler(reportError);
    return std::unique_ptr<Connection>(new Connection(display));
}

Connection::Connection(::Display* display) : m_display(display) {
    m_screen = DefaultScreen(display);
    m_root = RootWindow(display, m_screen);
    XInternAtoms(display, const_cast<char**>(kAtomNames), static_cast<int>(AtomName::Count), 0,
                 m_atoms);
}

Connection::~Connection() {
    XCloseDisplay(m_display);
}

int Connection::fd() const {
    return ConnectionNumber(m_display);
}

double Connection::dpi() const {
    // The resource database is lines of "name:\tvalue".
    if (const char* resources = XResourceManagerString(m_display)) {
        std::istringstream lines(resources);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Xft.dpi:", 0) != 0)
                continue;
            const double dpi = std::strtod(line.c_str() + 8, nullptr);
            if (dpi > 0)
                return dpi;
        }
    }
    const int millimetres = DisplayWidthMM(m_display, m_screen);
    return millimetres > 0 ? DisplayWidth(m_display, m_screen) * 25.4 / millimetres : 96.0;
}

long Connection::maxChunkBytes() const {
    long words = XExtendedMaxRequestSize(m_display);
    if (words == 0)
        words = XMaxRequestSize(m_display);
    // Chunks of at most 256 KiB, and well inside one request, keep a large
    // transfer from stalling the server for other clients (a request size
    // counts four-byte words, so `words` bytes are a quarter of it).
    return std::min(words, 256L * 1024);
}

void Connection::flush() const {
    XFlush(m_display);
}

} // namespace x11
