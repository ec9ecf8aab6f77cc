#pragma once
// A handle to a window that detects when the window is gone: a handle of a
// destroyed window resolves to null and is never dereferenced.

#include <cstdint>
#include <functional>

namespace ui {

class Window;

class WindowHandle {
public:
    WindowHandle() = default;

    Window* get() const;
    bool isValid() const { return get() != nullptr; }
    explicit operator bool() const { return isValid(); }
    bool isNull() const { return m_slot == 0; }

    friend bool operator==(const WindowHandle&, const WindowHandle&) = default;
    std::uint64_t value() const { return (std::uint64_t(m_generation) << 32) | m_slot; }

private:
    friend class WindowTable;
    WindowHandle(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

} // namespace ui
