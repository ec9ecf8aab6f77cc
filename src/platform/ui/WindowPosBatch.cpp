/*
 * Moves are queued under window handles and carried out in the order they were added.
 */
#include "platform/ui/WindowPosBatch.h"

namespace ui {

void WindowPosBatch::add(Window& window, const Rect& rect) { m_moves.emplace_back(window.handle(), rect); }

void WindowPosBatch::apply() {
    // Emptying the member first keeps the loop valid if a move leads to another add, which then
    // waits for the next apply.
    auto moves = std::move(m_moves);
    m_moves.clear();
    for (auto& [h, r] : moves)
        if (Window* w = h.get())
            w->setWindowRect(r);
}

} // namespace ui
