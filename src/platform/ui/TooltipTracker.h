#pragma once
// Hover tooltips: when the mouse rests over a button with an active tooltip
// for the initial delay (a timer on the platform clock, so virtual time works
// too), a tooltip window shows its text near the cursor. Leaving the button,
// a click or the wheel hides it, and then it comes back only once the mouse
// has left the button and returned.

#include "platform/ui/InputSource.h"
#include "platform/ui/TooltipWindow.h"

namespace ui {

class Button;

class TooltipTracker {
public:
    static constexpr int kInitialDelayMs = 500;

    // Application calls this for every mouse input before it dispatches it.
    void mouseInput(const MouseInput& input);
    // The tip on screen, or null.
    TooltipWindow* shown();

private:
    Button* buttonAt(Point screenPos) const;
    void hover(Button* button);
    void arm();
    void disarm();
    void popUp();
    void hide();

    WindowHandle m_hover; // the button under the mouse that has a tooltip
    int m_timer = 0;
    TooltipWindow m_window;
};

} // namespace ui
