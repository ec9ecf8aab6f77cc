// Date and time on serial numbers of the 1900 date system (DateSerial.h);
// texts that read as dates or times are taken as their serials.

#include "platform/grid/functions/FunctionArgs.h"

#include "platform/grid/DateSerial.h"

#include <cmath>

namespace grid {

namespace {

using fn::error;

// Accepts a number from 0 up to one past kMaxSerial, so that a time of day on kMaxSerial itself
// still passes. Outside that the failure is Num, while an unreadable argument keeps the error
// fn::number gave it.
bool serialArg(const Value& v, double& out, Value& failure) {
    if (!fn::number(v, out, failure))
        return false;
    if (out < 0 || out > dates::kMaxSerial + 1) {
        failure = error(ErrorCode::Num);
        return false;
    }
    return true;
}

Value dateFn(FunctionCall& c) {
    double y = 0, m = 0, d = 0;
    Value failure;
    if (!fn::whole(c.args[0], y, failure) || !fn::whole(c.args[1], m, failure) || !fn::whole(c.args[2], d, failure))
        return failure;
    if (y < 0 || y >= 10000)
        return error(ErrorCode::Num);
    // Years below 1900 count from 1900: 24 becomes 1924 and 1899 becomes 3799.
    if (y < 1900)
        y += 1900;
    double serial = 0;
    // Month and day go on unchecked; serialOf decides whether the three give a day, and its
    // refusal becomes Num.
    if (!dates::serialOf(static_cast<long long>(y), static_cast<long long>(m), static_cast<long long>(d), serial))
        return error(ErrorCode::Num);
    return Value::fromNumber(serial);
}

Value timeFn(FunctionCall& c) {
    double h = 0, m = 0, s = 0;
    Value failure;
    if (!fn::whole(c.args[0], h, failure) || !fn::whole(c.args[1], m, failure) || !fn::whole(c.args[2], s, failure))
        return failure;
    double total = h * 3600 + m * 60 + s;
    // Only the sum has to be non-negative, so 1 hour and -30 minutes make 1800 seconds, or about
    // 0.0208.
    if (total < 0 || h > 32767 || m > 32767 || s > 32767)
        return error(ErrorCode::Num);
    // Whole days are dropped: 25 hours are 90000 seconds, leaving 3600 / 86400, about 0.0417.
    return Value::fromNumber(std::fmod(total, 86400) / 86400);
}

Value todayFn(FunctionCall& c) { return Value::fromNumber(std::floor(c.cells.now())); }
Value nowFn(FunctionCall& c) { return Value::fromNumber(c.cells.now()); }

// Year, month or day (0, 1, 2) of a serial.
template <int Part> Value datePart(FunctionCall& c) {
    double serial = 0;
    Value failure;
    if (!serialArg(c.args[0], serial, failure))
        return failure;
    int y = 0, m = 0, d = 0;
    dates::dateOf(static_cast<long long>(std::floor(serial)), y, m, d);
    return Value::fromNumber(Part == 0 ? y : (Part == 1 ? m : d));
}

// Hour, minute or second (0, 1, 2) of a serial's time, to the nearest second.
template <int Part> Value timePart(FunctionCall& c) {
    double serial = 0;
    Value failure;
    if (!serialArg(c.args[0], serial, failure))
        return failure;
    double seconds = std::round((serial - std::floor(serial)) * 86400);
    // Rounding can reach a full day: a fraction of 0.999999 gives 86399.9 seconds, rounds to 86400
    // and wraps to 0, where the hour would otherwise come out as 24.
    long long s = static_cast<long long>(seconds) % 86400;
    return Value::fromNumber(static_cast<double>(Part == 0 ? s / 3600 : (Part == 1 ? s / 60 % 60 : s % 60)));
}

// WEEKDAY(serial; [type]): type 1 counts Sunday as 1, 2 Monday as 1, 3
// Monday as 0, 11 to 17 start the count of 1 on Monday to Sunday.
Value weekdayFn(FunctionCall& c) {
    double serial = 0, type = 1;
    Value failure;
    if (!serialArg(c.args[0], serial, failure) || !fn::whole(c, 1, 1, type, failure))
        return failure;
    int day = dates::weekdayOf(static_cast<long long>(std::floor(serial))); // 0 Sunday
    int t = static_cast<int>(type);
    if (t == 1 || t == 17)
        return Value::fromNumber(day + 1);
    // With Sunday as 0, adding 6 moves Monday to the front: Monday gives 7 % 7 + 1 = 1 and Sunday
    // 6 + 1 = 7.
    if (t == 2 || t == 11)
        return Value::fromNumber((day + 6) % 7 + 1);
    if (t == 3)
        return Value::fromNumber((day + 6) % 7);
    if (t >= 12 && t <= 16) {
        int first = t - 10; // 12: Tuesday (2) counts as 1
        // The added 7 keeps the left side of % from going negative: for type 12 a Monday gives (1
        // - 2 + 7) % 7 + 1 = 7.
        return Value::fromNumber((day - first + 7) % 7 + 1);
    }
    return error(ErrorCode::Num);
}

Value daysFn(FunctionCall& c) {
    double end = 0, start = 0;
    Value failure;
    if (!fn::number(c.args[0], end, failure) || !fn::number(c.args[1], start, failure))
        return failure;
    // Each end is floored before subtracting, so calendar days are counted: 10.1 less 9.9 gives 1,
    // not 0.2.
    return Value::fromNumber(std::floor(end) - std::floor(start));
}

// The same day (or the month's last) a number of months on.
Value monthsOn(FunctionCall& c, bool endOfMonth) {
    double serial = 0, months = 0;
    Value failure;
    if (!serialArg(c.args[0], serial, failure) || !fn::whole(c.args[1], months, failure))
        return failure;
    int y = 0, m = 0, d = 0;
    dates::dateOf(static_cast<long long>(std::floor(serial)), y, m, d);
    // Months are counted from year 0 with January as 0, so that division and remainder can split
    // them again: January 2024 plus 1 is 24289, which gives 2024 and 1, hence February.
    long long total = static_cast<long long>(y) * 12 + (m - 1) + static_cast<long long>(months);
    if (total < 1900 * 12 || total >= 10000 * 12)
        return error(ErrorCode::Num);
    long long year = total / 12;
    int month = static_cast<int>(total % 12) + 1;
    if (year < 1900 || year > 9999)
        return error(ErrorCode::Num);
    int last = dates::daysInMonth(static_cast<int>(year), month);
    double out = 0;
    // A day the target month lacks falls back to its last: 31 January 2024 plus one month gives 29
    // February.
    if (!dates::serialOf(year, month, endOfMonth ? last : std::min(d, last), out))
        return error(ErrorCode::Num);
    return Value::fromNumber(out);
}

Value edateFn(FunctionCall& c) { return monthsOn(c, false); }
Value eomonthFn(FunctionCall& c) { return monthsOn(c, true); }

// DATEVALUE and TIMEVALUE: the date (time) part of a text.
Value fromText(FunctionCall& c, bool date) {
    std::string t;
    Value failure;
    // Numbers are refused even when they would be valid serials; an error argument passes its own
    // code on.
    if (c.args[0].type != Value::Type::Text)
        return error(c.args[0].isError() ? c.args[0].error : ErrorCode::Value);
    if (!fn::utf8(c.args[0], t, failure))
        return failure;
    double x = 0;
    if (!ValueConversion::textToNumber(t, x) || x < 0)
        return error(ErrorCode::Value);
    // "2024-03-15 13:30" reads as 45366.5625, giving 45366 as the date and 0.5625 as the time.
    return Value::fromNumber(date ? std::floor(x) : x - std::floor(x));
}

Value datevalueFn(FunctionCall& c) { return fromText(c, true); }
Value timevalueFn(FunctionCall& c) { return fromText(c, false); }

// The results of NOW and TODAY follow the clock of the cell source rather than an argument, so
// these two carry kVolatile.
const BuiltinFunction kFunctions[] = {
    {"DATE", 3, 3, dateFn},
    {"DATEVALUE", 1, 1, datevalueFn},
    {"DAY", 1, 1, datePart<2>},
    {"DAYS", 2, 2, daysFn},
    {"EDATE", 2, 2, edateFn},
    {"EOMONTH", 2, 2, eomonthFn},
    {"HOUR", 1, 1, timePart<0>},
    {"MINUTE", 1, 1, timePart<1>},
    {"MONTH", 1, 1, datePart<1>},
    {"NOW", 0, 0, nowFn, "V", 1, kVolatile},
    {"SECOND", 1, 1, timePart<2>},
    {"TIME", 3, 3, timeFn},
    {"TIMEVALUE", 1, 1, timevalueFn},
    {"TODAY", 0, 0, todayFn, "V", 1, kVolatile},
    {"WEEKDAY", 1, 2, weekdayFn},
    {"YEAR", 1, 1, datePart<0>},
};

} // namespace

std::span<const BuiltinFunction> dateFunctions() { return kFunctions; }

} // namespace grid
