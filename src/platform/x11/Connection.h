#pragma once
// The connection to the X server: the display, its screen and visual, the
// atoms the front end speaks, and the server time of the latest event
// (selection ownership must name a real time, not CurrentTime).

#include <memory>
#include <string>

typedef struct _XDisplay Display;
typedef unsigned long Atom;
typedef unsigned long XID;

namespace x11 {

enum class AtomName {
    Clipboard,
    Targets,
    Utf8String,
    Text,
    Incr,
    Timestamp,
    Transfer,
    WmProtocols,
    WmDeleteWindow,
    NetWmName,
    NetWmIcon,
    NetWmWindowType,
    NetWmTypeNormal,
    NetWmTypeDialog,
    MotifWmHints,
    Count
};

class Connection {
public:
    // Opens the display named by DISPLAY; null with the reason in `why`.
    static std::unique_ptr<Connection> open(std::string* why);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ::Display* display() const { return m_display; }
    int fd() const;
    int screen() const { return m_screen; }
    XID root() const { return m_root; }
    Atom atom(AtomName name) const { return m_atoms[static_cast<int>(name)]; }
    // The display's resolution in dots per inch: the desktop's choice
    // (Xft.dpi) when it made one, else the screen's size in pixels and in
    // millimetres.
    double dpi() const;
    // The largest property chunk the front end puts in one request, in bytes.
    long maxChunkBytes() const;

    unsigned long lastTime() const { return m_lastTime; }
    void noteTime(unsigned long serverTime) {
        if (serverTime)
            m_lastTime = serverTime;
    }
    void flush() const;

private:
    explicit Connection(::Display* display);

    ::Display* m_display = nullptr;
    int m_screen = 0;
    XID m_root = 0;
    Atom m_atoms[static_cast<int>(AtomName::Count)] = {};
    unsigned long m_lastTime = 0;
};

} // namespace x11
