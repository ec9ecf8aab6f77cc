#pragma once
// The mouse on a control's scroll bar: a press on an arrow moves by a line,
// on the track by a page, and a press on the thumb drags it until the
// button is released. The parts come from the scroll bar painter's
// geometry, so a press acts on the part shown under the mouse.

#include "platform/paint/ScrollBarPainter.h"
#include "platform/ui/Events.h"

#include <optional>

namespace ui {

class ScrollBarInput {
public:
    // A press at p: the new position (line is the step of the arrows), or
    // nullopt when p is not on a part of the bar that acts.
    std::optional<int> press(const Rect& bar, const paint::ScrollBarState& state, Point p, int line = 1);
    // While the thumb is held: the position the thumb dragged to p gives.
    int drag(const Rect& bar, const paint::ScrollBarState& state, Point p) const;
    void release() { m_part = paint::ScrollBarPart::None; }
    bool dragging() const { return m_part == paint::ScrollBarPart::Thumb; }
    // The part held down, for the pressed look.
    paint::ScrollBarPart pressed() const { return m_part; }

private:
    paint::ScrollBarPart m_part = paint::ScrollBarPart::None;
    int m_grab = 0; // from the thumb's leading edge to the mouse
};

} // namespace ui
