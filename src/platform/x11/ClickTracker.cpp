#include "platform/x11/ClickTracker.h"

#include <cstdlib>

namespace x11 {

bool ClickTracker::press(ui::MouseButton button, base::Point screen, unsigned long timeMs) {
    const bool twice = button == m_button && timeMs - m_time <= kDoubleClickMs &&
                       std::abs(screen.x - m_at.x) <= kSlopPixels &&
                       std::abs(screen.y - m_at.y) <= kSlopPixels;
    // After a double click the next press is a single one again.
    m_button = twice ? ui::MouseButton::None : button;
    m_at = screen;
    m_time = timeMs;
    return twice;
}

} // namespace x11
