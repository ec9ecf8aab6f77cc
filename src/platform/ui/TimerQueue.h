#pragma once
// Timers with and without a window. A timer fires every `interval`
// milliseconds until it is killed; due timers fire in order of their due
// time (then of their creation).

#include "platform/ui/WindowHandle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

class TimerQueue {
public:
    using Callback = std::function<void(int id)>;

    // A window timer: the window receives a TimerEvent with `id`. Setting
    // an existing (window, id) pair restarts it.
    void setWindowTimer(WindowHandle window, int id, int intervalMs, std::int64_t now);
    bool killWindowTimer(WindowHandle window, int id);
    void killWindowTimers(WindowHandle window);
    // A timer without a window; returns its id (never 0).
    int setCallbackTimer(int intervalMs, Callback callback, std::int64_t now);
    bool killCallbackTimer(int id);

    std::optional<std::int64_t> nextDue() const;
    // Fires the earliest timer that is due at `now`; false when none is due.
    bool fireOneDue(std::int64_t now);
    bool empty() const { return m_timers.empty(); }

private:
    struct Timer {
        WindowHandle window;
        int id = 0;
        int interval = 1;
        std::int64_t due = 0;
        std::uint64_t order = 0;
        Callback callback;
    };
    std::vector<Timer> m_timers;
    std::uint64_t m_nextOrder = 1;
    int m_nextCallbackId = 1;
};

} // namespace ui
