#include "platform/ui/TooltipTracker.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"

namespace ui {

TooltipWindow* TooltipTracker::shown() {
    return m_window.isCreated() ? &m_window : nullptr;
}

Button* TooltipTracker::buttonAt(Point screenPos) const {
    // Menus, dropped lists and pressed buttons own the mouse: no tips meanwhile.
    const Application& a = app();
    if (a.captureWindow() || a.topPopup())
        return nullptr;
    auto* button = dynamic_cast<Button*>(a.windowFromPoint(screenPos));
    return button && button->tooltipActive() ? button : nullptr;
}

void TooltipTracker::mouseInput(const MouseInput& input) {
    if (input.kind == MouseInput::Kind::Move) {
        hover(buttonAt(input.screenPos));
        return;
    }
    if (input.kind == MouseInput::Kind::Down || input.kind == MouseInput::Kind::Wheel) {
        disarm();
        hide();
    }
}

void TooltipTracker::hover(Button* button) {
    if (button && m_hover == button->handle())
        return;
    disarm();
    hide();
    m_hover = button ? button->handle() : WindowHandle{};
    if (button)
        arm();
}

void TooltipTracker::arm() {
    m_timer = app().setTimer(kInitialDelayMs, [this](int) {
        disarm();
        popUp();
    });
}

void TooltipTracker::disarm() {
    if (m_timer)
        app().killTimer(m_timer);
    m_timer = 0;
}

void TooltipTracker::popUp() {
    auto* button = dynamic_cast<Button*>(m_hover.get());
    if (!button || !button->isVisibleOnScreen() || !button->tooltipActive())
        return;
    // The button may have moved away from under the mouse, or a dialog may
    // have opened over it, since the timer started.
    if (buttonAt(app().cursorPos()) != button)
        return;
    m_window.open(button->tooltip(), app().cursorPos(), button->topLevel());
}

void TooltipTracker::hide() {
    if (m_window.isCreated())
        m_window.destroy();
}

} // namespace ui
