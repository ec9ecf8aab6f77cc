#pragma once
// An input source fed by a program: a queue of input events and of steps
// that run when the loop reaches them (a step may look at the windows,
// check what they show and queue further events). The automation runner
// and the tests drive the windows through it.

#include "platform/ui/InputSource.h"
#include "platform/ui/Window.h"

#include <deque>
#include <functional>
#include <vector>

namespace ui {

class ScriptedInput : public InputSource {
public:
    using Step = std::function<void(ScriptedInput&)>;

    void push(InputEvent event) { m_events.push_back(std::move(event)); }
    void push(const std::vector<InputEvent>& events);
    void then(Step step) { m_steps.push_back(std::move(step)); }
    bool empty() const { return m_events.empty() && m_steps.empty(); }
    void clear();

    Result next(std::optional<std::int64_t> deadlineMs) override;

private:
    std::deque<InputEvent> m_events;
    std::deque<Step> m_steps;
};

// Event sequences as a person produces them.
namespace synth {
std::vector<InputEvent> click(Point screen, MouseButton button = MouseButton::Left, Modifiers mods = {});
std::vector<InputEvent> doubleClick(Point screen, Modifiers mods = {});
// A click at the centre of the window's reacting part.
std::vector<InputEvent> click(const Window& window, MouseButton button = MouseButton::Left, Modifiers mods = {});
std::vector<InputEvent> drag(Point from, Point to, Modifiers mods = {}, int steps = 4);
std::vector<InputEvent> key(int key, Modifiers mods = {});
std::vector<InputEvent> text(const std::wstring& text);
// Replaces the text of the focused control as a person does by typing: Ctrl+A
// selects all, then the text is typed (Delete for an empty text).
std::vector<InputEvent> replaceText(const std::wstring& text);
Point centreOf(const Window& window);
} // namespace synth

// Runs everything queued (for windows that are not modal), then the
// pending messages and timers; returns when the queue is empty.
void runQueued(ScriptedInput& input);

} // namespace ui
