#pragma once
// Painting and geometry of tab controls: one row of tab headers along the
// top, the selected one raised and joined to the display area's frame. The
// header rectangles and the display area come from the same functions the
// painting uses. Headers that do not fit are cut off at the right edge.

#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"

#include <string>
#include <vector>

namespace paint {

class Canvas;

struct TabState {
    std::vector<std::wstring> labels; // with "&" prefixes
    Font font;
    int selected = -1;
    bool focused = false;
    bool showFocus = true;
    bool enabled = true;
};

// Height of the header row (the selected header reaches above it by 2).
int tabHeaderHeight(const Font& font);

// One rectangle per label, the selected one enlarged as it is drawn.
std::vector<base::Rect> tabItemRects(const base::Rect& rect, const TabState& state);
// The header under a point, or -1.
int tabHitTest(const base::Rect& rect, const TabState& state, base::Point point);
// The frame around the pages, and the pages' area inside it.
base::Rect tabFrameRect(const base::Rect& rect, const TabState& state);
base::Rect tabDisplayRect(const base::Rect& rect, const TabState& state);

void paintTabs(Canvas& canvas, const base::Rect& rect, const TabState& state);

} // namespace paint
