#pragma once
// Double clicks from real presses: a press of the same button within the
// double-click time and a few pixels of the previous one completes a double
// click; the press after that starts afresh, as on the desktop.

#include "platform/base/Geometry.h"
#include "platform/ui/Keys.h"

namespace x11 {

class ClickTracker {
public:
    static constexpr unsigned long kDoubleClickMs = 500;
    static constexpr int kSlopPixels = 2; // either way, in each direction

    // A press at `screen` at server time `timeMs`; true when it completes a double click.
    bool press(ui::MouseButton button, base::Point screen, unsigned long timeMs);

private:
    ui::MouseButton m_button = ui::MouseButton::None;
    base::Point m_at;
    unsigned long m_time = 0;
};

} // namespace x11
