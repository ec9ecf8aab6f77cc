#pragma once
// The window system's clipboard on the X11 CLIPBOARD selection, both ways:
// copying takes the selection and serves its text to other clients (as
// UTF8_STRING, TEXT or Latin-1 STRING, large texts incrementally); pasting
// reads the selection of whoever owns it.

#include "platform/ui/Clipboard.h"

#include <chrono>
#include <string>
#include <vector>

typedef union _XEvent XEvent;
typedef unsigned long Atom;
typedef unsigned long XID;

namespace x11 {

class Connection;

class ClipboardBridge {
public:
    explicit ClipboardBridge(Connection& connection);
    ~ClipboardBridge();
    ClipboardBridge(const ClipboardBridge&) = delete;
    ClipboardBridge& operator=(const ClipboardBridge&) = delete;

    ui::Clipboard::Provider provider();
    // Answers the selection events meant for the clipboard; false for others.
    bool handle(const XEvent& event);

private:
    struct Transfer {
        XID requestor = 0;
        Atom property = 0;
        Atom type = 0;
        std::string data;
        std::size_t sent = 0;
        std::chrono::steady_clock::time_point started;
    };

    void setText(const std::wstring& text);
    std::wstring text();
    void answer(const XEvent& request);
    bool put(XID requestor, Atom property, Atom target);
    void putData(XID requestor, Atom property, Atom type, std::string data);
    void continueTransfer(XID window, Atom property);
    void dropStaleTransfers();

    Connection& m_connection;
    XID m_window = 0;   // owns the selection and receives what others send
    std::string m_text; // UTF-8, while we own the selection
    unsigned long m_ownedSince = 0;
    std::vector<Transfer> m_transfers;
};

} // namespace x11
