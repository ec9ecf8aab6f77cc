#pragma once
// Virtual key codes and modifier state. The codes are the desktop's virtual
// key numbers, because dialogs compare them with numbers (Tab is 9).

#include <cstdint>

namespace ui {

namespace vk {
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Menu = 0x12; // Alt
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int Prior = 0x21;
inline constexpr int Next = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int F1 = 0x70; // F1..F12 are consecutive
inline constexpr int F2 = 0x71;
inline constexpr int F3 = 0x72;
inline constexpr int F4 = 0x73;
inline constexpr int F5 = 0x74;
inline constexpr int F8 = 0x77;
inline constexpr int F12 = 0x7B;
} // namespace vk

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

// Both sets of keys held: mod::Shift | mod::Ctrl.
constexpr Modifiers operator|(Modifiers a, Modifiers b) {
    return {a.shift || b.shift, a.ctrl || b.ctrl, a.alt || b.alt};
}

// The modifier keys by name, so that a call reads key('A', mod::Ctrl).
namespace mod {
inline constexpr Modifiers None{};
inline constexpr Modifiers Shift{true, false, false};
inline constexpr Modifiers Ctrl{false, true, false};
inline constexpr Modifiers Alt{false, false, true};
} // namespace mod

enum class MouseButton { None, Left, Right, Middle };

} // namespace ui
