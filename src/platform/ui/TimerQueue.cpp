/*
 * Keeps window timers and callback timers in one unsorted list and finds the earliest by scanning
 * it. The caller passes in the current time. One fireOneDue() call fires at most one timer, so
 * several due timers take several calls.
 */
#include "platform/ui/TimerQueue.h"

#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

void TimerQueue::setWindowTimer(WindowHandle window, int id, int intervalMs, std::int64_t now) {
    killWindowTimer(window, id);
    int interval = std::max(intervalMs, 1);
    m_timers.push_back({window, id, interval, now + interval, m_nextOrder++, {}});
}

bool TimerQueue::killWindowTimer(WindowHandle window, int id) {
    auto it = std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) {
        // An empty callback marks a window timer; without this test the ids of the two kinds could
        // clash.
        return !t.callback && t.window == window && t.id == id;
    });
    if (it == m_timers.end())
        return false;
    m_timers.erase(it);
    return true;
}

void TimerQueue::killWindowTimers(WindowHandle window) {
    std::erase_if(m_timers, [&](const Timer& t) { return !t.callback && t.window == window; });
}

int TimerQueue::setCallbackTimer(int intervalMs, Callback callback, std::int64_t now) {
    int id = m_nextCallbackId++;
    int interval = std::max(intervalMs, 1);
    m_timers.push_back({{}, id, interval, now + interval, m_nextOrder++, std::move(callback)});
    return id;
}

bool TimerQueue::killCallbackTimer(int id) {
    auto before = m_timers.size();
    std::erase_if(m_timers, [&](const Timer& t) { return t.callback && t.id == id; });
    return m_timers.size() != before;
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
    std::optional<std::int64_t> due;
    for (const auto& t : m_timers)
        if (!due || t.due < *due)
            due = t.due;
    return due;
}

bool TimerQueue::fireOneDue(std::int64_t now) {
    auto it = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (it == m_timers.end() || it->due > now)
        return false;
    // Reschedule before firing: the handler may kill or reset this timer.
    it->due += it->interval;
    // With interval 10, due 100 and now 125, due becomes 110, which is not above 115, so it moves
    // to 135. At now 115 it stays 110 and fires once more to catch up.
    if (it->due <= now - it->interval) // a late real-time timer does not fire in a burst
        it->due = now + it->interval;
    // A fresh order number puts this timer behind others with the same due time, so they get their
    // turn.
    it->order = m_nextOrder++;
    // Fire from a copy: the handler may add or kill timers, which invalidates the iterator.
    Timer fired = *it;
    if (fired.callback) {
        fired.callback(fired.id);
    } else if (Window* w = fired.window.get()) {
        Event e = TimerEvent{fired.id};
        w->dispatch(e);
    } else {
        killWindowTimer(fired.window, fired.id);
    }
    return true;
}

} // namespace ui
