/*
 * Computes, hit tests and paints the outline and handles of a selected rectangle. Rectangles may
 * arrive with swapped edges, as when dragged up or to the left, and are put in order before use.
 * Painting and hit testing share one set of handle squares, so what is drawn is what can be
 * grabbed.
 */
#include "platform/paint/TrackerPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/Metrics.h"

#include <algorithm>

namespace paint {

namespace {

constexpr int kHandle = metrics::kTrackerHandle;

base::Rect normalized(const base::Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

} // namespace

std::array<base::Rect, 8> trackerHandleRects(const base::Rect& rect) {
    const base::Rect r = normalized(rect);
    const int left = r.left - kHandle, right = r.right;
    const int top = r.top - kHandle, bottom = r.bottom;
    // Centres the handle on the side: with left 10, width 21 and a handle of 5, it starts at 10 +
    // 16 / 2 = 18.
    const int midX = r.left + (r.width() - kHandle) / 2;
    const int midY = r.top + (r.height() - kHandle) / 2;
    auto square = [](int x, int y) { return base::Rect::fromSize(x, y, kHandle, kHandle); };
    // The order must match the values of TrackerHit, since hit testing casts the array index to
    // that enum.
    return {square(left, top),     square(right, top),   square(right, bottom),
            square(left, bottom),  square(midX, top),    square(right, midY),
            square(midX, bottom),  square(left, midY)};
}

base::Rect trackerBounds(const base::Rect& rect) {
    return normalized(rect).inflate(kHandle, kHandle);
}

TrackerHit trackerHitTest(const base::Rect& rect, base::Point point, bool withHandles) {
    if (withHandles) {
        const auto handles = trackerHandleRects(rect);
        for (std::size_t i = 0; i < handles.size(); ++i) {
            if (handles[i].contains(point))
                return static_cast<TrackerHit>(i);
        }
    }
    return normalized(rect).contains(point) ? TrackerHit::Inside : TrackerHit::None;
}

void paintTracker(Canvas& canvas, const base::Rect& rect) {
    const base::Color black{};
    // Grown by one pixel so that the line runs around the rectangle and not over its edge pixels.
    canvas.frameRect(normalized(rect).inflate(1, 1), black);
    for (const base::Rect& handle : trackerHandleRects(rect))
        canvas.fillRect(handle, black);
}

void paintRubberBand(Canvas& canvas, const base::Rect& rect) {
    canvas.focusRect(normalized(rect));
}

} // namespace paint
