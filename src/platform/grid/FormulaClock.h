#pragma once
// The time that NOW and TODAY read: the platform clock as a date serial
// number. With the clock in real time it is the local wall-clock time; in
// virtual time (automation and tests) the clock's start is midnight of
// 1 January 2024 (serial 45292), and time passes only as the clock is told.

namespace grid {

constexpr double kVirtualClockStart = 45292;

double formulaClockNow();

} // namespace grid
