/*
 * Writes colours, rectangles, sizes and points as text when a check fails; GoogleTest finds these
 * functions by argument-dependent lookup, so they must stay in the namespace of the types.
 */
#pragma once
// Readable values in test failure messages.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <ostream>

namespace base {

// The int casts print channels as numbers, even where the stored type would print as a character.
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

} // namespace base
