/*
 * Turns mouse events on a scroll bar into new positions for the owner to apply. A left press fixes
 * the part in m_part, and until the release that part decides what moves mean. Only the thumb
 * follows the mouse; arrows and track act once, on the press.
 */
#include "platform/ui/ScrollBarInput.h"

#include "platform/ui/Application.h"

namespace ui {

namespace {

int along(const paint::ScrollBarState& state, Point p) {
    return state.orientation == paint::Orientation::Vertical ? p.y : p.x;
}

} // namespace

// The arrow and page results are not limited to the scroll range here.
std::optional<int> ScrollBarInput::press(const Rect& bar, const paint::ScrollBarState& state, Point p, int line) {
    using Part = paint::ScrollBarPart;
    const Part part = paint::scrollBarHitTest(bar, state, p);
    if (part == Part::None || !paint::scrollBarCanScroll(state))
        return std::nullopt;
    m_part = part;
    switch (part) {
    case Part::LineUp:
        return state.pos - line;
    case Part::LineDown:
        return state.pos + line;
    case Part::PageUp:
        return state.pos - state.page;
    case Part::PageDown:
        return state.pos + state.page;
    case Part::Thumb:
        // With the thumb's edge at 40 and a press at 46 the grab is 6; a move to 60 then asks for
        // the position with the edge at 54, so the thumb doesn't jump.
        m_grab = along(state, p) - along(state, paint::scrollBarGeometry(bar, state).thumb.topLeft());
        return state.pos;
    case Part::None:
        break;
    }
    return std::nullopt;
}

bool ScrollBarInput::mouse(Window& owner, const MouseEvent& e, const Rect& bar, const paint::ScrollBarState& state,
                           std::optional<int>& pos, int line) {
    using Part = paint::ScrollBarPart;
    if (e.kind == MouseEvent::Kind::Down && e.button == MouseButton::Left && bar.contains(e.pos)) {
        pos = press(bar, state, e.pos, line);
        if (m_part != Part::None && app().captureWindow() != &owner) {
            app().setCapture(&owner);
            m_captured = true;
        }
        return true;
    }
    if (m_part == Part::None)
        return false;
    if (e.kind == MouseEvent::Kind::Move && m_part == Part::Thumb) {
        pos = paint::scrollBarPosAt(bar, state, along(state, e.pos) - m_grab);
    } else if (e.kind == MouseEvent::Kind::Up) {
        m_part = Part::None;
        // A capture the owner held before the press is not ours to release.
        if (m_captured)
            app().releaseCapture();
        m_captured = false;
        owner.invalidate();
    }
    return true;
}

} // namespace ui
