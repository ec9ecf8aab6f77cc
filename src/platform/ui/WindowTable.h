#pragma once
// The table behind window handles: a slot per live window with a
// generation count, so that a handle of a destroyed window resolves to null.

#include "platform/ui/WindowHandle.h"

#include <cstdint>
#include <vector>

namespace ui {

class WindowTable {
public:
    static WindowTable& instance();
    WindowHandle add(Window* window);
    void remove(WindowHandle handle);
    Window* resolve(const WindowHandle& handle) const;
    std::size_t liveCount() const { return m_live; }

private:
    struct Slot {
        Window* window = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> m_slots{Slot{}}; // slot 0 is the null handle
    std::vector<std::uint32_t> m_free;
    std::size_t m_live = 0;
};

} // namespace ui
