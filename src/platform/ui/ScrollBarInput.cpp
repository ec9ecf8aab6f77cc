#include "platform/ui/ScrollBarInput.h"

namespace ui {

namespace {

int along(const paint::ScrollBarState& state, Point p) {
    return state.orientation == paint::Orientation::Vertical ? p.y : p.x;
}

} // namespace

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
        m_grab = along(state, p) - along(state, paint::scrollBarGeometry(bar, state).thumb.topLeft());
        return state.pos;
    case Part::None:
        break;
    }
    return std::nullopt;
}

int ScrollBarInput::drag(const Rect& bar, const paint::ScrollBarState& state, Point p) const {
    return paint::scrollBarPosAt(bar, state, along(state, p) - m_grab);
}

} // namespace ui
