#include "platform/grid/DateSerial.h"

namespace grid::dates {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
long long daysFromCivil(long long y, long long m, long long d) {
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

const long long kMarch1900 = daysFromCivil(1900, 3, 1);
// Serial 61 is 1 March 1900; from there on serials count real days.
long long serialFromDays(long long days) { return days >= kMarch1900 ? days - kMarch1900 + 61 : days - kMarch1900 + 60; }

} // namespace

bool serialOf(long long year, long long month, long long day, double& out) {
    if (year < 0 || year > 99999 || month < -1200000 || month > 1200000 || day < -100000000 || day > 100000000)
        return false;
    long long m0 = month - 1;
    long long years = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12); // rounded down
    year += years;
    long long m = m0 - 12 * years + 1;
    if (year < 1900 || year > 9999)
        return false;
    // The first of the month, then the days counted on from it; the day
    // after 28 February 1900 is the extra 29th.
    long long first = serialFromDays(daysFromCivil(year, m, 1));
    if (year == 1900 && m <= 2)
        first = m == 1 ? 1 : 32;
    double serial = static_cast<double>(first + day - 1);
    if (serial < 0 || serial > kMaxSerial)
        return false;
    out = serial;
    return true;
}

void dateOf(long long serial, int& year, int& month, int& day) {
    if (serial <= 60) {
        year = 1900;
        month = serial <= 31 ? 1 : 2;
        day = static_cast<int>(serial <= 31 ? serial : serial - 31);
        return;
    }
    civilFromDays(serial - 61 + kMarch1900, year, month, day);
}

int weekdayOf(long long serial) {
    // Serial 1 counts as a Sunday, so that the weekdays are right from
    // March 1900 on, past the extra leap day.
    return static_cast<int>((((serial - 1) % 7) + 7) % 7);
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 || year == 1900;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace grid::dates
