/*
 * Switching modes carries the current time over, so now() continues from the same value.
 */
#include "platform/ui/Clock.h"

#include <chrono>

namespace ui {

namespace {
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

void Clock::setMode(Mode mode) {
    // With m_virtualNow 5000 and steadyMs() 90000, m_realStart becomes 85000 and now() resumes at
    // 5000.
    if (mode == Mode::Real && m_mode != Mode::Real)
        m_realStart = steadyMs() - m_virtualNow;
    // now() must run before m_mode changes.
    if (mode == Mode::Virtual && m_mode != Mode::Virtual)
        m_virtualNow = now();
    m_mode = mode;
}

std::int64_t Clock::now() const {
    return m_mode == Mode::Real ? steadyMs() - m_realStart : m_virtualNow;
}

void Clock::advanceTo(std::int64_t ms) {
    if (m_mode == Mode::Virtual && ms > m_virtualNow)
        m_virtualNow = ms;
}

} // namespace ui
