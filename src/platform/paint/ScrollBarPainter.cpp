/*
 * Lays out, hit-tests and paints a scroll bar from a ScrollBarState. scrollBarGeometry turns the
 * range, page and position into rectangles; painting, hit testing and drag conversion each call it
 * afresh, so they agree on where the parts are and nothing is kept between calls. The layout works
 * in offsets along the bar, which along and lengthOf map to either orientation. Products of pixels
 * and units are formed in 64 bits because they can exceed an int.
 */
#include "platform/paint/ScrollBarPainter.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/Edge3D.h"
#include "platform/paint/Glyphs.h"
#include "platform/paint/Metrics.h"
#include "platform/paint/SysColor.h"

#include <algorithm>
#include <cstdint>

namespace paint {

namespace {

bool vertical(const ScrollBarState& s) { return s.orientation == Orientation::Vertical; }

// Length along the bar and thickness across it.
int lengthOf(const base::Rect& r, const ScrollBarState& s) {
    return vertical(s) ? r.height() : r.width();
}

// A part between offsets a and b along the bar.
base::Rect along(const base::Rect& r, const ScrollBarState& s, int a, int b) {
    if (vertical(s))
        return {r.left, r.top + a, r.right, r.top + b};
    return {r.left + a, r.top, r.left + b, r.bottom};
}

// Number of distinct values pos can take, at least 1. For 0..99 with a page of 10 it is 100 - 10 +
// 1 = 91, that is 0..90. A page of 0 or less counts as one unit, so the same range then has 100
// positions.
int positions(const ScrollBarState& s) {
    const int page = std::max(s.page, 0);
    return std::max(0, s.max - s.min + 1 - std::max(page, 1)) + 1;
}

// Without a page the thumb has a fixed size, cut to the track. Otherwise it takes the page's share
// of the track: 10 units of 100 on a 200 pixel track come to 20 pixels before the limits are
// applied.
int thumbLength(const ScrollBarState& s, int track) {
    if (s.page <= 0)
        return std::min(metrics::kScrollBar, track);
    const std::int64_t units = std::int64_t(s.max) - s.min + 1;
    const int length = units > 0 ? int(std::int64_t(track) * s.page / units) : track;
    return std::clamp(length, metrics::kMinThumb, track);
}

void paintTrackPart(Canvas& canvas, const base::Rect& r, bool pressed) {
    if (pressed)
        canvas.fillChecker(r, sysColor(SysColor::DkShadow3D), sysColor(SysColor::BtnShadow));
    else
        canvas.fillChecker(r, sysColor(SysColor::BtnHighlight), sysColor(SysColor::BtnFace));
}

} // namespace

void paintArrowButton(Canvas& canvas, const base::Rect& r, ArrowDirection direction, bool pressed,
                      bool enabled) {
    // A pressed button loses its 3D edge for a flat one pixel frame, and its arrow moves one pixel
    // right and down. enabled affects only the arrow's look.
    if (pressed) {
        canvas.frameRect(r, sysColor(SysColor::BtnShadow));
        canvas.fillRect(r.inflate(-1, -1), sysColor(SysColor::BtnFace));
    } else {
        canvas.fillRect(edgeInterior(r, Edge::Button), sysColor(SysColor::BtnFace));
        drawEdge(canvas, r, Edge::Button);
    }
    const base::Rect glyph = pressed ? r.offset(1, 1) : r;
    drawArrow(canvas, glyph, direction, sysColor(SysColor::BtnText),
              enabled ? GlyphLook::Normal : GlyphLook::Disabled);
}

// The range starts at 0, so the last unit is units - 1. No units gives the range 0..0, which has a
// single position and cannot scroll. The orientation stays Vertical, so a horizontal bar must have
// it set afterwards.
ScrollBarState scrollBarFor(int units, int page, int pos, bool enabled, ScrollBarPart pressed) {
    ScrollBarState bar;
    bar.max = std::max(0, units - 1);
    bar.page = page;
    bar.pos = pos;
    bar.enabled = enabled;
    bar.pressed = pressed;
    return bar;
}

bool scrollBarCanScroll(const ScrollBarState& state) {
    return state.enabled && positions(state) > 1;
}

ScrollBarGeometry scrollBarGeometry(const base::Rect& rect, const ScrollBarState& state) {
    ScrollBarGeometry g;
    const int length = lengthOf(rect, state);
    // Arrows are square, and share the bar when it is too short for both.
    const int arrow = std::min(vertical(state) ? rect.width() : rect.height(), length / 2);
    g.lineUp = along(rect, state, 0, arrow);
    g.lineDown = along(rect, state, length - arrow, length);
    g.track = along(rect, state, arrow, length - arrow);
    const int track = length - 2 * arrow;
    const int thumb = thumbLength(state, track);
    // Without a thumb the whole track becomes pageUp, while thumb and pageDown keep their default
    // rectangles. This also happens to a bar that can scroll but is too short to hold a thumb that
    // moves.
    if (!scrollBarCanScroll(state) || track < metrics::kMinThumb || thumb >= track) {
        g.pageUp = g.track;
        return g;
    }
    const int travel = track - thumb;
    // Position 0 maps to offset 0 and the last one to the full travel, rounding down between them.
    // With 152 pixels of travel and 91 positions, pos 45 gives 152 * 45 / 90 = 76. A pos outside
    // the range is drawn at the nearer end.
    const int offset = int(std::int64_t(travel) * std::clamp(state.pos - state.min, 0, positions(state) - 1) /
                           std::max(1, positions(state) - 1));
    g.thumb = along(rect, state, arrow + offset, arrow + offset + thumb);
    g.pageUp = along(rect, state, arrow, arrow + offset);
    g.pageDown = along(rect, state, arrow + offset + thumb, length - arrow);
    return g;
}

// The arrows are reported even for a bar that cannot scroll, so the caller has to check
// scrollBarCanScroll before acting on them.
ScrollBarPart scrollBarHitTest(const base::Rect& rect, const ScrollBarState& state,
                               base::Point point) {
    const ScrollBarGeometry g = scrollBarGeometry(rect, state);
    if (g.lineUp.contains(point))
        return ScrollBarPart::LineUp;
    if (g.lineDown.contains(point))
        return ScrollBarPart::LineDown;
    if (g.thumb.contains(point))
        return ScrollBarPart::Thumb;
    // pageUp covers the whole track here, so the scroll check is needed to keep a bar that cannot
    // scroll from reporting it.
    if (g.thumb.isEmpty())
        return g.track.contains(point) && scrollBarCanScroll(state) ? ScrollBarPart::PageUp
                                                                    : ScrollBarPart::None;
    if (g.pageUp.contains(point))
        return ScrollBarPart::PageUp;
    if (g.pageDown.contains(point))
        return ScrollBarPart::PageDown;
    return ScrollBarPart::None;
}

int scrollBarPosAt(const base::Rect& rect, const ScrollBarState& state, int thumbStart) {
    const ScrollBarGeometry g = scrollBarGeometry(rect, state);
    if (g.thumb.isEmpty())
        return state.pos;
    const int trackLength = lengthOf(g.track, state);
    const int travel = trackLength - lengthOf(g.thumb, state);
    const int start = vertical(state) ? g.track.top : g.track.left;
    const int offset = std::clamp(thumbStart - start, 0, travel);
    const int steps = positions(state) - 1;
    // The first position whose thumb (placed by rounding down) starts there.
    const std::int64_t span = std::max(1, travel);
    // Rounding up undoes the rounding down in scrollBarGeometry. With 100 pixels of travel and 3
    // steps, position 1 is drawn at 33; rounding down would turn 33 * 3 / 100 back into 0,
    // rounding up gives 1. Where positions share a pixel, the lowest wins: 10 pixels and 90 steps
    // give 9 for offset 1.
    return state.min + int((std::int64_t(offset) * steps + span - 1) / span);
}

void paintScrollBar(Canvas& canvas, const base::Rect& rect, const ScrollBarState& state) {
    const ScrollBarGeometry g = scrollBarGeometry(rect, state);
    const bool active = scrollBarCanScroll(state);
    using P = ScrollBarPart;
    paintArrowButton(canvas, g.lineUp, vertical(state) ? ArrowDirection::Up : ArrowDirection::Left,
                     state.pressed == P::LineUp, active);
    paintArrowButton(canvas, g.lineDown,
                     vertical(state) ? ArrowDirection::Down : ArrowDirection::Right,
                     state.pressed == P::LineDown, active);
    // pageUp is the entire track when nothing can scroll, so active keeps it from darkening as if
    // pressed.
    paintTrackPart(canvas, g.pageUp, state.pressed == P::PageUp && active);
    paintTrackPart(canvas, g.pageDown, state.pressed == P::PageDown);
    if (g.thumb.isEmpty())
        return;
    canvas.fillRect(edgeInterior(g.thumb, Edge::Button), sysColor(SysColor::BtnFace));
    drawEdge(canvas, g.thumb, Edge::Button);
}

} // namespace paint
