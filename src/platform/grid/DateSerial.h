#pragma once
// Date serial numbers of the 1900 date system that spreadsheets share:
// serial 1 is 1 January 1900, and 1900 counts as a leap year, so serial 60
// is the 29 February 1900 that never was; 0 reads as 0 January 1900. The
// time of day is the fraction.

namespace grid::dates {

constexpr double kMaxSerial = 2958465; // 31 December 9999

// The serial of a date; months and days beyond their range carry over (month
// 13 is January of the next year, day 0 the last day of the month before).
// False when the date lies before serial 0 or after 9999.
bool serialOf(long long year, long long month, long long day, double& out);
// The date of a serial's whole days (serial 0 gives 1900-01-00).
void dateOf(long long serial, int& year, int& month, int& day);
// 0 Sunday to 6 Saturday.
int weekdayOf(long long serial);
int daysInMonth(int year, int month);

} // namespace grid::dates
