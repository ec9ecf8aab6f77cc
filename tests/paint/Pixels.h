#pragma once
// Looking at painted pixels in tests.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/SysColor.h"

namespace paint {
class Canvas;
}

namespace painttest {

// The box around every surface pixel of area (the whole canvas when empty) that
// differs from background; empty when there is none.
base::Rect inked(const paint::Canvas& canvas, base::Color background, base::Rect area = {});
// The box around every pixel of that colour.
base::Rect boxOf(const paint::Canvas& canvas, base::Color color, base::Rect area = {});
int count(const paint::Canvas& canvas, base::Color color, base::Rect area = {});

inline base::Color sys(paint::SysColor c) { return paint::sysColor(c); }

} // namespace painttest
