/*
 * Hands out handles that pair a slot number with the slot's generation, and turns them back into
 * window pointers while both still match. The table stores bare pointers, so a window must be
 * removed before its memory goes.
 */
#include "platform/ui/WindowTable.h"

namespace ui {

WindowTable& WindowTable::instance() {
    static WindowTable table;
    return table;
}

WindowHandle WindowTable::add(Window* window) {
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_slots.size());
        m_slots.push_back({});
    }
    m_slots[slot].window = window;
    ++m_live;
    return WindowHandle(slot, m_slots[slot].generation);
}

void WindowTable::remove(WindowHandle h) {
    if (h.m_slot == 0 || h.m_slot >= m_slots.size())
        return;
    Slot& s = m_slots[h.m_slot];
    if (s.generation != h.m_generation || !s.window)
        return;
    s.window = nullptr;
    // The first window in slot 1 gets handle (1, 1); its removal raises the count to 2, so the old
    // handle stays dead even when the slot is reused.
    ++s.generation;
    m_free.push_back(h.m_slot);
    --m_live;
}

Window* WindowTable::resolve(const WindowHandle& h) const {
    if (h.m_slot == 0 || h.m_slot >= m_slots.size())
        return nullptr;
    const Slot& s = m_slots[h.m_slot];
    return s.generation == h.m_generation ? s.window : nullptr;
}

Window* WindowHandle::get() const { return WindowTable::instance().resolve(*this); }

} // namespace ui
