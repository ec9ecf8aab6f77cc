#include "platform/x11/CursorShapes.h"

#include "platform/x11/Connection.h"
#include "platform/x11/XHeaders.h"

namespace x11 {

namespace {

unsigned int glyphOf(ui::Cursor shape) {
    switch (shape) {
    case ui::Cursor::IBeam:
        return XC_xterm;
    case ui::Cursor::SizeWE:
        return XC_sb_h_double_arrow;
    case ui::Cursor::SizeNS:
        return XC_sb_v_double_arrow;
    case ui::Cursor::SizeNWSE:
        return XC_bottom_right_corner;
    case ui::Cursor::SizeNESW:
        return XC_bottom_left_corner;
    case ui::Cursor::SizeAll:
        return XC_fleur;
    case ui::Cursor::Hand:
        return XC_hand2;
    case ui::Cursor::Wait:
        return XC_watch;
    case ui::Cursor::Arrow:
        break;
    }
    return XC_left_ptr;
}

} // namespace

CursorShapes::~CursorShapes() {
    for (XID c : m_cursors)
        if (c != kNone)
            XFreeCursor(m_connection.display(), c);
}

XID CursorShapes::cursor(ui::Cursor shape) {
    XID& c = m_cursors[static_cast<std::size_t>(shape)];
    if (c == kNone)
        c = XCreateFontCursor(m_connection.display(), glyphOf(shape));
    return c;
}

} // namespace x11
