/*
 * Gives the current moment as a day serial with the time of day as its fraction; in virtual time,
 * 43200000 ms on the clock reads 45292.5.
 */
#include "platform/grid/FormulaClock.h"

#include "platform/grid/DateSerial.h"
#include "platform/ui/Application.h"

#include <chrono>
#include <ctime>

namespace grid {

double formulaClockNow() {
    const ui::Clock& clock = ui::Application::instance().clock();
    if (clock.mode() == ui::Clock::Mode::Virtual)
        return kVirtualClockStart + static_cast<double>(clock.now()) / 86400000.0;
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    double day = 0;
    dates::serialOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, day);
    // std::tm holds whole seconds only, so the milliseconds come from the time point itself.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return day + (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0) / 86400.0;
}

} // namespace grid
