/*
 * Converts formula values to numbers, booleans and text, and orders them for comparison. Text
 * becomes a number by trying readings in a fixed order: a plain number, a date with an optional
 * time, a time alone, then an amount with sign, parentheses, dollar sign, thousands separators or
 * percent. The readings after the first share one cursor, which is set back before the next is
 * tried, and a reading counts only if it uses up the whole text apart from blanks.
 */
#include "platform/grid/ValueConversion.h"

#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"
#include "platform/grid/DateSerial.h"

#include <array>
#include <cctype>
#include <cmath>

namespace grid {

namespace {

// The order between kinds: numbers come before texts and texts before booleans, so 5 sorts before
// "a" and "a" before TRUE. Any other type shares the rank of numbers.
int rank(const Value& v) {
    switch (v.type) {
    case Value::Type::Text:
        return 1;
    case Value::Type::Boolean:
        return 2;
    default:
        return 0;
    }
}

bool isAscii(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A small cursor over typed text.
struct Scan {
    std::string_view s;
    std::size_t pos = 0;

    bool done() const { return pos >= s.size(); }
    char peek() const { return done() ? '\0' : s[pos]; }
    bool eat(char c) {
        if (peek() != c)
            return false;
        ++pos;
        return true;
    }
    void blanks() {
        while (peek() == ' ')
            ++pos;
    }
    // Up to `max` digits; false for none.
    bool digits(long long& out, int max = 9, int* count = nullptr) {
        std::size_t start = pos;
        out = 0;
        while (std::isdigit(static_cast<unsigned char>(peek())) && static_cast<int>(pos - start) < max)
            out = out * 10 + (s[pos++] - '0');
        if (count)
            *count = static_cast<int>(pos - start);
        // A run longer than max fails as a whole rather than being cut: with max 2, "123" stops
        // after 12, sees the 3 and gives false. The cursor stays behind the digits read, so a
        // caller that wants another reading must set it back.
        return pos > start && !std::isdigit(static_cast<unsigned char>(peek()));
    }
    bool wordIs(std::string_view w) {
        if (s.size() - pos < w.size())
            return false;
        for (std::size_t i = 0; i < w.size(); ++i)
            if (base::asciiUpper(s[pos + i]) != w[i])
                return false;
        pos += w.size();
        return true;
    }
};

constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A plain number with optional thousands separators, decimals and exponent.
bool plainNumber(Scan& in, double& out) {
    std::string clean;
    std::size_t start = in.pos;
    int group = -1; // digits since the last separator, -1 before any
    while (std::isdigit(static_cast<unsigned char>(in.peek())) || in.peek() == ',') {
        if (in.peek() == ',') {
            // A separator may not come first, and a group between two separators needs exactly
            // three digits: "1,234,567" passes, while "1,23,456" fails at the second comma. The
            // first group may have any length, as group is still -1 there.
            if (in.pos == start || (group >= 0 && group != 3))
                return false;
            group = 0;
        } else {
            clean += in.peek();
            if (group >= 0)
                ++group;
        }
        ++in.pos;
    }
    if (group >= 0 && group != 3)
        return false;
    if (in.eat('.')) {
        clean += '.';
        while (std::isdigit(static_cast<unsigned char>(in.peek())))
            clean += in.s[in.pos++];
    }
    if (clean.empty() || clean == ".")
        return false;
    if (in.peek() == 'e' || in.peek() == 'E') {
        std::size_t save = in.pos++;
        std::string exponent = "e";
        if (in.peek() == '+' || in.peek() == '-')
            exponent += in.s[in.pos++];
        long long e = 0;
        int count = 0;
        if (in.digits(e, 4, &count))
            clean += exponent + std::string(in.s.substr(in.pos - count, count));
        else
            in.pos = save;
    }
    return parseNumber(clean, out);
}

bool timeOfDay(Scan& in, double& out) {
    long long h = 0, m = 0;
    // Hours may have up to four digits and pass 24, so "36:00" gives 1.5 days; with AM or PM they
    // must be 1 to 12.
    if (!in.digits(h, 4) || !in.eat(':') || !in.digits(m, 2))
        return false;
    double s = 0;
    if (in.eat(':')) {
        long long whole = 0;
        if (!in.digits(whole, 2))
            return false;
        s = static_cast<double>(whole);
        if (in.eat('.')) {
            double scale = 0.1;
            while (std::isdigit(static_cast<unsigned char>(in.peek()))) {
                s += (in.s[in.pos++] - '0') * scale;
                scale /= 10;
            }
        }
    }
    in.blanks();
    // The longer word is tried first: if "A" were tried first on "AM", the M would be left over
    // and the text refused.
    bool am = in.wordIs("AM") || in.wordIs("A");
    bool pm = !am && (in.wordIs("PM") || in.wordIs("P"));
    if (am || pm) {
        if (h < 1 || h > 12)
            return false;
        // The remainder turns 12 into 0 before the half day is added: 12:30 AM has hour 0, 12:30
        // PM hour 12 and 1:30 PM hour 13.
        h = h % 12 + (pm ? 12 : 0);
    }
    if (m > 59 || s >= 60)
        return false;
    out = (static_cast<double>(h) * 3600 + static_cast<double>(m) * 60 + s) / 86400;
    return true;
}

bool monthName(Scan& in, long long& month) {
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        std::size_t save = in.pos;
        if (in.wordIs(kMonths[i])) {
            // Letters after the three that matched are skipped whatever they are, so "Mar" and
            // "March" both give 3.
            while (std::isalpha(static_cast<unsigned char>(in.peek())))
                ++in.pos;
            month = static_cast<long long>(i) + 1;
            return true;
        }
        in.pos = save;
    }
    return false;
}

// A year of one or two digits falls in 1930 to 2029: 29 gives 2029 and 30 gives 1930. Longer years
// are taken as typed.
long long fullYear(long long y, int digits) { return digits <= 2 ? (y < 30 ? 2000 + y : 1900 + y) : y; }

// Reads day, month name and year joined by dashes, or three numbers with the same separator twice:
// year, month, day when the first has four digits, otherwise month, day, year. Both 3/4/24 and
// 2024-3-4 are 4 March 2024.
bool calendarDate(Scan& in, double& out) {
    long long a = 0, b = 0, c = 0, month = 0;
    int aDigits = 0, cDigits = 0;
    std::size_t start = in.pos;
    if (in.digits(a, 4, &aDigits)) {
        char sep = in.peek();
        if (sep == '-' && aDigits <= 2) {
            // 15-Mar-2024
            ++in.pos;
            if (monthName(in, month) && in.eat('-') && in.digits(c, 4, &cDigits))
                return dates::serialOf(fullYear(c, cDigits), month, a, out) &&
                       a >= 1 && a <= dates::daysInMonth(static_cast<int>(fullYear(c, cDigits)), static_cast<int>(month));
            in.pos = start;
            return false;
        }
        if ((sep != '-' && sep != '/') || !in.eat(sep) || !in.digits(b, 2) || !in.eat(sep) || !in.digits(c, 4, &cDigits))
            return false;
        long long year = aDigits == 4 ? a : fullYear(c, cDigits);
        long long mon = aDigits == 4 ? b : a;
        long long day = aDigits == 4 ? c : b;
        if (aDigits == 4 && sep == '-' && cDigits > 2)
            return false;
        if (mon < 1 || mon > 12 || day < 1 || year < 1900 || day > dates::daysInMonth(static_cast<int>(year),
                                                                                      static_cast<int>(mon)))
            return false;
        return dates::serialOf(year, mon, day, out);
    }
    return false;
}

} // namespace

bool ValueConversion::textToNumber(std::string_view text, double& out) {
    if (parseNumber(text, out))
        return true;
    Scan in{text};
    in.blanks();
    double date = 0, time = 0;
    std::size_t start = in.pos;
    if (calendarDate(in, date)) {
        in.blanks();
        if (in.done() || timeOfDay(in, time)) {
            in.blanks();
            if (in.done()) {
                // A time is a fraction of a day, so it adds to the date's serial: 6:00 PM adds
                // 0.75.
                out = date + time;
                return true;
            }
        }
    }
    in.pos = start;
    if (timeOfDay(in, time)) {
        in.blanks();
        if (in.done()) {
            out = time;
            return true;
        }
    }
    in.pos = start;
    // A minus may stand before or after the dollar sign, but not inside parentheses, which negate
    // by themselves: "-$5", "$-5" and "($5)" all give -5, and "(-5)" is refused.
    bool negative = false, parens = in.eat('(');
    if (!parens) {
        negative = in.eat('-');
        if (!negative)
            in.eat('+');
    }
    bool currency = in.eat('$');
    if (currency && !parens && !negative) {
        negative = in.eat('-');
    }
    double x = 0;
    if (!plainNumber(in, x))
        return false;
    // The percent sign is looked for before the closing parenthesis, so "(5%)" gives -0.05 while
    // "(5)%" is refused.
    bool percent = in.eat('%');
    if (parens && !in.eat(')'))
        return false;
    in.blanks();
    if (!in.done() || (percent && currency))
        return false;
    out = (negative || parens ? -x : x) / (percent ? 100 : 1);
    return true;
}

// Both paths ignore case and compare unit by unit; a text that is the start of a longer one comes
// first. The ASCII path spares the conversion to wide strings.
int ValueConversion::compareTexts(const std::string& a, const std::string& b) {
    if (isAscii(a) && isAscii(b)) {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            char ca = base::asciiUpper(a[i]), cb = base::asciiUpper(b[i]);
            if (ca != cb)
                return ca < cb ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    std::wstring wa = base::fromUtf8(a), wb = base::fromUtf8(b);
    for (std::size_t i = 0; i < wa.size() && i < wb.size(); ++i) {
        wchar_t ca = base::upperCase(wa[i]), cb = base::upperCase(wb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return wa.size() == wb.size() ? 0 : (wa.size() < wb.size() ? -1 : 1);
}

bool ValueConversion::toNumber(const Value& v, double& out, ErrorCode& error) {
    switch (v.type) {
    case Value::Type::Empty:
        out = 0;
        return true;
    case Value::Type::Number:
    case Value::Type::Boolean:
        out = v.number;
        return true;
    case Value::Type::Text:
        if (textToNumber(v.text, out))
            return true;
        error = ErrorCode::Value;
        return false;
    case Value::Type::Error:
        error = v.error;
        return false;
    default:
        error = ErrorCode::Value;
        return false;
    }
}

bool ValueConversion::toBool(const Value& v, bool& out, ErrorCode& error) {
    // Text is matched against the two words only, in either case, so the text "1" gives #VALUE!
    // although the number 1 gives true.
    if (v.type == Value::Type::Text) {
        if (compareTexts(v.text, "TRUE") == 0 || compareTexts(v.text, "FALSE") == 0) {
            out = compareTexts(v.text, "TRUE") == 0;
            return true;
        }
        error = ErrorCode::Value;
        return false;
    }
    double x = 0;
    if (!toNumber(v, x, error))
        return false;
    out = x != 0;
    return true;
}

std::string ValueConversion::toText(const Value& v) { return v.toText(); }

int ValueConversion::compare(const Value& a, const Value& b) {
    // Working on copies lets an empty side be replaced; two empty values both become 0 and compare
    // equal.
    Value x = a, y = b;
    // An empty cell compares as the other side's empty value.
    if (x.type == Value::Type::Empty)
        x = y.type == Value::Type::Text ? Value::fromText("") : (y.type == Value::Type::Boolean ? Value::fromBool(false) : Value::fromNumber(0));
    if (y.type == Value::Type::Empty)
        y = x.type == Value::Type::Text ? Value::fromText("") : (x.type == Value::Type::Boolean ? Value::fromBool(false) : Value::fromNumber(0));
    if (rank(x) != rank(y))
        return rank(x) < rank(y) ? -1 : 1;
    if (x.type == Value::Type::Text)
        return compareTexts(x.text, y.text);
    // Booleans are compared through number as well, so FALSE (0) sorts before TRUE (1).
    return x.number == y.number ? 0 : (x.number < y.number ? -1 : 1);
}

} // namespace grid
