#pragma once
// The X cursors for the window system's cursor shapes, made once from the
// standard cursor font and kept for the connection's life.

#include "platform/ui/Window.h"

#include <array>

typedef unsigned long XID;

namespace x11 {

class Connection;

class CursorShapes {
public:
    explicit CursorShapes(Connection& connection) : m_connection(connection) {}
    ~CursorShapes();
    CursorShapes(const CursorShapes&) = delete;
    CursorShapes& operator=(const CursorShapes&) = delete;

    XID cursor(ui::Cursor shape);

private:
    Connection& m_connection;
    std::array<XID, static_cast<std::size_t>(ui::Cursor::Wait) + 1> m_cursors{};
};

} // namespace x11
