/*
 * Turns a cursor shape into an X cursor on the first request and keeps it in an array indexed by
 * the shape's value, so that a later request makes no X call; the destructor frees those that were
 * made.
 */
#include "platform/x11/CursorShapes.h"

#include "platform/x11/Connection.h"
#include "platform/x11/XHeaders.h"

#include <iterator>

namespace x11 {

namespace {

// The cursor font's glyphs, in the order of ui::Cursor.
const unsigned int kGlyphs[] = {XC_left_ptr,
                                XC_xterm,
                                XC_sb_h_double_arrow,
                                XC_sb_v_double_arrow,
                                XC_bottom_right_corner,
                                XC_bottom_left_corner,
                                XC_fleur,
                                XC_hand2,
                                XC_watch};
// The shape's value indexes this table directly, so a row missing before Wait stops the build
// instead of shifting the glyphs.
static_assert(std::size(kGlyphs) == static_cast<std::size_t>(ui::Cursor::Wait) + 1);

} // namespace

CursorShapes::~CursorShapes() {
    for (XID c : m_cursors)
        if (c != kNone)
            XFreeCursor(m_connection.display(), c);
}

XID CursorShapes::cursor(ui::Cursor shape) {
    XID& c = m_cursors[static_cast<std::size_t>(shape)];
    if (c == kNone)
        c = XCreateFontCursor(m_connection.display(), kGlyphs[static_cast<std::size_t>(shape)]);
    return c;
}

} // namespace x11
