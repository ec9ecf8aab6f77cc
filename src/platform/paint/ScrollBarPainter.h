#pragma once
// Painting and geometry of scroll bars: two arrow buttons, the track with
// its 50% pattern, and the scroll box (thumb) sized by the page. The parts'
// rectangles come from one function that both painting and hit testing use.

#include "platform/base/Geometry.h"
#include "platform/paint/Glyphs.h"

namespace paint {

class Canvas;

enum class Orientation { Vertical, Horizontal };

enum class ScrollBarPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarState {
    Orientation orientation = Orientation::Vertical;
    // The range min..max holds max - min + 1 units of which page are shown;
    // pos runs from min to max - page + 1, as the desktop's scroll info.
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
    bool enabled = true;
    ScrollBarPart pressed = ScrollBarPart::None; // the part held down
};

struct ScrollBarGeometry {
    base::Rect lineUp;   // top or left arrow
    base::Rect lineDown; // bottom or right arrow
    base::Rect track;    // between the arrows
    base::Rect thumb;    // empty when the bar cannot scroll
    base::Rect pageUp;   // track before the thumb
    base::Rect pageDown; // track after the thumb
};

ScrollBarGeometry scrollBarGeometry(const base::Rect& rect, const ScrollBarState& state);
ScrollBarPart scrollBarHitTest(const base::Rect& rect, const ScrollBarState& state,
                               base::Point point);
// The position that puts the thumb's leading edge at thumbStart (a pixel
// along the bar, as when the thumb is dragged), clamped to the range.
int scrollBarPosAt(const base::Rect& rect, const ScrollBarState& state, int thumbStart);
// Whether the range is larger than the page, so that the bar can scroll.
bool scrollBarCanScroll(const ScrollBarState& state);

// The state of a bar over units items (rows, pixels) of which page show
// from pos on.
ScrollBarState scrollBarFor(int units, int page, int pos, bool enabled, ScrollBarPart pressed);

void paintScrollBar(Canvas& canvas, const base::Rect& rect, const ScrollBarState& state);

// A scroll bar's arrow button; combo boxes use the same one.
void paintArrowButton(Canvas& canvas, const base::Rect& rect, ArrowDirection direction,
                      bool pressed, bool enabled);

} // namespace paint
