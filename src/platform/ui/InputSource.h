#pragma once
// The one input path: every producer of input (the automation runner, a
// unit test, the interactive X11 front end) feeds the window system through
// an InputSource. Mouse positions are in screen coordinates.

#include "platform/base/Geometry.h"
#include "platform/ui/Keys.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace ui {

struct MouseInput {
    enum class Kind { Down, Up, Move, Wheel };
    Kind kind = Kind::Move;
    MouseButton button = MouseButton::None;
    base::Point screenPos;
    Modifiers mods;
    bool doubleClick = false; // a Down that completes a double click
    int wheelDelta = 0;
};

struct KeyInput {
    bool down = true;
    int key = 0;
    Modifiers mods;
};

// Characters typed as text, as an input method delivers them.
struct TextInput {
    std::wstring text;
};

// Lets time pass on the virtual clock; due timers fire in order.
struct TimeInput {
    std::int64_t milliseconds = 0;
};

// The interactive session's main window was closed: leave every loop.
struct QuitInput {};

// Input for a layer above the windows (a drawing pick the host waits for).
struct AppInput {
    std::string kind;
    std::string payload;
};

using InputEvent = std::variant<MouseInput, KeyInput, TextInput, TimeInput, QuitInput, AppInput>;

class InputSource {
public:
    enum class Status { Event, Timeout, Exhausted };
    struct Result {
        Status status = Status::Exhausted;
        InputEvent event;
    };

    virtual ~InputSource() = default;
    // The next input. `deadlineMs` is the clock time of the next due timer;
    // a real-time source returns Timeout when it passes without input. A
    // source that will never produce input again returns Exhausted.
    virtual Result next(std::optional<std::int64_t> deadlineMs) = 0;
};

// Thrown when a loop waits for input that will never come (a script ended
// while a modal window is open). It unwinds every modal loop; dialogs on the
// way are destroyed by their owners' normal clean-up.
class InputExhausted : public std::runtime_error {
public:
    InputExhausted() : std::runtime_error("input ended while a modal window is open") {}
};

// Thrown to leave every loop of an interactive session.
class QuitRequested : public std::runtime_error {
public:
    QuitRequested() : std::runtime_error("quit") {}
};

} // namespace ui
