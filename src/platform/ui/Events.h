#pragma once
// Typed events that the window system delivers to windows. Every input,
// whoever produces it, arrives as these events through Application.

#include "platform/base/Geometry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/WindowHandle.h"

#include <cstdint>
#include <variant>

namespace ui {

using base::Point;
using base::Rect;
using base::Size;

struct MouseEvent {
    enum class Kind { Down, Up, Move, DoubleClick, Wheel };
    Kind kind = Kind::Move;
    MouseButton button = MouseButton::None;
    Point pos;         // client coordinates of the receiving window
    Modifiers mods;
    int wheelDelta = 0; // positive: away from the user, in notches
};

struct KeyEvent {
    enum class Kind { Down, Up };
    Kind kind = Kind::Down;
    int key = 0; // virtual key code
    Modifiers mods;
};

struct CharEvent {
    wchar_t ch = 0;
    Modifiers mods;
};

// A control's notification to its parent, or a chosen menu command.
struct CommandEvent {
    int id = 0;
    int code = 0;
    WindowHandle from;
};

struct FocusEvent {
    bool gained = false;
    WindowHandle other; // the window losing or gaining the focus in exchange
};

struct SizeEvent {
    Size clientSize;
};

struct TimerEvent {
    int id = 0;
};

// A numbered message, for the few messages that callers exchange by number.
struct MessageEvent {
    int msg = 0;
    std::intptr_t wparam = 0;
    std::intptr_t lparam = 0;
};

struct CloseEvent {};

using Event = std::variant<MouseEvent, KeyEvent, CharEvent, CommandEvent, FocusEvent, SizeEvent,
                           TimerEvent, MessageEvent, CloseEvent>;

} // namespace ui
