#pragma once
// Moves several windows at once: the new rectangles are collected and then
// applied together, without changing the z-order, so that a layout pass
// never sees a half-moved dialog.

#include "platform/ui/Window.h"

#include <vector>

namespace ui {

class WindowPosBatch {
public:
    void add(Window& window, const Rect& rect);
    // Applies every collected move; windows destroyed meanwhile are skipped.
    void apply();
    std::size_t size() const { return m_moves.size(); }

private:
    std::vector<std::pair<WindowHandle, Rect>> m_moves;
};

} // namespace ui
