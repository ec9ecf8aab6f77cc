#pragma once
// The platform's clock: real time in the interactive front end, virtual
// time under automation and tests, where time passes only when told.

#include <cstdint>

namespace ui {

class Clock {
public:
    enum class Mode { Virtual, Real };

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    std::int64_t now() const; // milliseconds
    // Virtual time only: lets time pass.
    void advanceTo(std::int64_t ms);

private:
    Mode m_mode = Mode::Virtual;
    std::int64_t m_virtualNow = 0;
    std::int64_t m_realStart = 0;
};

} // namespace ui
