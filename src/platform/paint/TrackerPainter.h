#pragma once
// The designer's rectangle tracker: a selected rectangle is outlined with a
// solid line just outside it and carries eight square handles of 5 pixels,
// placed outside the rectangle (corners and side middles). The rubber band
// is an inverted dotted rectangle. Hit testing uses the same handle squares.

#include "platform/base/Geometry.h"

#include <array>

namespace paint {

class Canvas;

// In the order the desktop's tracker numbers them.
enum class TrackerHit {
    None = -1,
    TopLeft = 0,
    TopRight,
    BottomRight,
    BottomLeft,
    Top,
    Right,
    Bottom,
    Left,
    Inside,
};

std::array<base::Rect, 8> trackerHandleRects(const base::Rect& rect);
// The rectangle grown by its handles.
base::Rect trackerBounds(const base::Rect& rect);
// Handles are tested first, and only when withHandles (a selected rectangle).
TrackerHit trackerHitTest(const base::Rect& rect, base::Point point, bool withHandles);

// A selected rectangle: its outline and handles.
void paintTracker(Canvas& canvas, const base::Rect& rect);
// Drawing the same band twice restores what was under it.
void paintRubberBand(Canvas& canvas, const base::Rect& rect);

} // namespace paint
