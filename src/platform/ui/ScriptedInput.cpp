/*
 * Feeds queued events and steps to the input loop, and builds the event sequences of clicks, drags
 * and typing. Events go out first; a step runs only when no event is left, and what it queues is
 * delivered before the next step. runQueued drives the application from such a queue without a
 * modal loop.
 */
#include "platform/ui/ScriptedInput.h"

#include "platform/ui/Application.h"

namespace ui {

void ScriptedInput::push(const std::vector<InputEvent>& events) {
    for (const auto& e : events)
        m_events.push_back(e);
}

void ScriptedInput::clear() {
    m_events.clear();
    m_steps.clear();
}

// A step that queues no event lets the loop go on to the next step. The deadline is ignored: the
// source answers at once with an event or Exhausted.
InputSource::Result ScriptedInput::next(std::optional<std::int64_t>) {
    while (m_events.empty()) {
        if (m_steps.empty())
            return {Status::Exhausted, {}};
        // The step leaves the queue before it runs, because it may call then() or clear() on this
        // same object.
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(*this);
    }
    InputEvent e = std::move(m_events.front());
    m_events.pop_front();
    return {Status::Event, std::move(e)};
}

void runQueued(ScriptedInput& input) {
    auto& a = app();
    InputSource* previous = a.inputSource();
    a.setInputSource(&input);
    // Puts the previous source back on every way out, including an exception from a step or a
    // handler.
    struct Restore {
        InputSource* p;
        ~Restore() { app().setInputSource(p); }
    } restore{previous};
    a.processPending();
    for (;;) {
        InputSource::Result r = input.next(std::nullopt);
        if (r.status != InputSource::Status::Event)
            break;
        // Messages caused by one event are handled before the next is taken, so a later step sees
        // their effect.
        a.dispatchInput(r.event);
        a.processPending();
    }
}

namespace synth {

Point centreOf(const Window& w) {
    Rect r = w.hitRect();
    return w.clientToScreen(r.center());
}

std::vector<InputEvent> click(Point p, MouseButton button, Modifiers mods) {
    return {MouseInput{MouseInput::Kind::Move, MouseButton::None, p, mods},
            MouseInput{MouseInput::Kind::Down, button, p, mods},
            MouseInput{MouseInput::Kind::Up, button, p, mods}};
}

// The full sequence is move, down, up, down marked as double, up.
std::vector<InputEvent> doubleClick(Point p, Modifiers mods) {
    auto events = click(p, MouseButton::Left, mods);
    MouseInput second{MouseInput::Kind::Down, MouseButton::Left, p, mods};
    second.doubleClick = true;
    events.push_back(second);
    events.push_back(MouseInput{MouseInput::Kind::Up, MouseButton::Left, p, mods});
    return events;
}

std::vector<InputEvent> click(const Window& w, MouseButton button, Modifiers mods) {
    return click(centreOf(w), button, mods);
}

std::vector<InputEvent> drag(Point from, Point to, Modifiers mods, int steps) {
    std::vector<InputEvent> events{MouseInput{MouseInput::Kind::Move, MouseButton::None, from, mods},
                                   MouseInput{MouseInput::Kind::Down, MouseButton::Left, from, mods}};
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last point exactly `to`: from 0 to 10 in 4 steps
        // gives 2, 5, 7, 10.
        Point p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        events.push_back(MouseInput{MouseInput::Kind::Move, MouseButton::Left, p, mods});
    }
    events.push_back(MouseInput{MouseInput::Kind::Up, MouseButton::Left, to, mods});
    return events;
}

std::vector<InputEvent> key(int k, Modifiers mods) {
    return {KeyInput{true, k, mods}, KeyInput{false, k, mods}};
}

std::vector<InputEvent> text(const std::wstring& t) { return {TextInput{t}}; }

std::vector<InputEvent> replaceText(const std::wstring& t) {
    std::vector<InputEvent> events = key('A', mod::Ctrl);
    for (InputEvent& e : t.empty() ? key(vk::Delete) : text(t))
        events.push_back(std::move(e));
    return events;
}

} // namespace synth
} // namespace ui
