#pragma once
// The mouse on a control's scroll bar: a press on an arrow moves by a line,
// on the track by a page, and a press on the thumb drags it until the
// button is released. The parts come from the scroll bar painter's
// geometry, so a press acts on the part shown under the mouse.

#include "platform/paint/ScrollBarPainter.h"
#include "platform/ui/Events.h"

#include <optional>

namespace ui {

class Window;

class ScrollBarInput {
public:
    // Takes the events that belong to the bar of `owner`: a press on the bar
    // and what follows until the release, with the mouse captured meanwhile
    // (a capture the owner already had is kept). Returns whether it took e;
    // `pos` receives a new position (line is the step of the arrows).
    bool mouse(Window& owner, const MouseEvent& e, const Rect& bar, const paint::ScrollBarState& state,
               std::optional<int>& pos, int line = 1);
    // The part held down, for the pressed look.
    paint::ScrollBarPart pressed() const { return m_part; }

private:
    std::optional<int> press(const Rect& bar, const paint::ScrollBarState& state, Point p, int line);

    paint::ScrollBarPart m_part = paint::ScrollBarPart::None;
    int m_grab = 0;            // from the thumb's leading edge to the mouse
    bool m_captured = false;   // the press took the capture
};

} // namespace ui
