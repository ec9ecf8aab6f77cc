#pragma once
// Xlib for the files of the X11 front end, and only for them. Xlib defines
// `None` and `Status` as macros, which would rewrite the window system's own
// names (MouseButton::None, InputSource::Status): they become constants here.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

namespace x11 {
inline constexpr unsigned long kNone = None;
} // namespace x11

#undef None
#undef Status
