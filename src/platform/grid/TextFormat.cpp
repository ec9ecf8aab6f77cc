/*
 * Turns a value into the text that a format code such as "#,##0.00;(0.00)" asks for. The
 * constructor cuts the code at its semicolons, and parseSection makes a token list of each part.
 * apply picks a section by the value's type and sign and hands it to formatText, formatDate or
 * formatNumber, which walk the tokens in order and write each one's share. formatNumber spreads
 * the digits over the placeholders beforehand, since they fill from the right while the text is
 * written from the left. Only a date serial out of range makes apply return false.
 */
#include "platform/grid/TextFormat.h"

#include "platform/grid/DateSerial.h"
#include "platform/grid/NumberFormat.h"
#include "platform/grid/ValueConversion.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace grid {

namespace {

// Indexed by month minus one; the three-letter and one-letter forms are cut from these names.
constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                      "July",    "August",   "September", "October", "November", "December"};
// Sunday has index 0, and the number from dates::weekdayOf is used as the index unchanged.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// Changes ASCII letters only and does not depend on the locale; bytes of UTF-8 sequences pass
// through as they are.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Needs pos <= s.size(): the sizes are unsigned, so a larger pos would wrap around and pass the
// length test.
bool startsWithNoCase(std::string_view s, std::size_t pos, std::string_view word) {
    if (s.size() - pos < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(s[pos + i]) != lower(word[i]))
            return false;
    return true;
}

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> splitSections(std::string_view code) {
    // The views point into the code, so they must be used while its text lives; the constructor
    // parses them at once. The result has at least one entry, even for an empty code, and apply
    // relies on that when it takes section 0. "0;;" gives three sections, the last two empty.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\\')
            ++i;
        else if (!quoted && c == ';') {
            out.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(code.substr(start));
    return out;
}

std::string twoDigits(long long n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", n);
    return buf;
}

// Digits of a non-negative number rounded to `decimals`: the whole part
// (empty for 0) and exactly `decimals` fraction digits.
void splitDigits(double x, int decimals, std::string& whole, std::string& fraction) {
    char buf[400];
    // Halves round away from zero as written (0.285 at two places is 0.29).
    std::snprintf(buf, sizeof buf, "%.*f", decimals, NumberFormat::round(x, decimals));
    std::string s = buf;
    std::size_t point = s.find('.');
    whole = s.substr(0, point);
    fraction = point == std::string::npos ? "" : s.substr(point + 1);
    // An empty whole part lets '#' show nothing for zero, so 0.5 under "#.00" becomes ".50"; a '0'
    // placeholder puts the zero back.
    if (whole == "0")
        whole.clear();
}

} // namespace

TextFormat::TextFormat(std::string_view code) {
    for (std::string_view part : splitSections(code))
        m_sections.push_back(parseSection(part));
}

TextFormat::Section TextFormat::parseSection(std::string_view code) {
    Section s;
    // Neighbouring literal characters are joined into one token.
    auto literal = [&](std::string text) {
        if (!s.tokens.empty() && s.tokens.back().kind == Token::Kind::Literal)
            s.tokens.back().text += text;
        else
            s.tokens.push_back({Token::Kind::Literal, std::move(text)});
    };
    for (std::size_t i = 0; i < code.size();) {
        char c = code[i];
        char lc = lower(c);
        if (c == '"') {
            // A quote that is not closed runs to the end of the code; i then passes code.size(),
            // which ends the loop.
            std::size_t end = code.find('"', i + 1);
            if (end == std::string_view::npos)
                end = code.size();
            literal(std::string(code.substr(i + 1, end - i - 1)));
            i = end + 1;
        } else if (c == '\\' && i + 1 < code.size()) {
            literal(std::string(1, code[i + 1]));
            i += 2;
        } else if (c == '_' && i + 1 < code.size()) {
            // The underscore stands for a gap as wide as the next character; in plain text that is
            // one space, and the character itself is skipped.
            literal(" ");
            i += 2;
        } else if (c == '*' && i + 1 < code.size()) {
            i += 2; // fill characters need a width; a text has none
        } else if (c == '[') {
            std::size_t end = code.find(']', i);
            if (end == std::string_view::npos)
                end = code.size();
            std::string inner(code.substr(i + 1, end - i - 1));
            std::string lowered;
            for (char ch : inner)
                lowered += lower(ch);
            // Only a run of one letter h, m or s counts as elapsed time, as in "[h]" or "[mm]".
            // Other bracket contents, such as "[Red]", leave no token.
            if (!lowered.empty() && (lowered[0] == 'h' || lowered[0] == 'm' || lowered[0] == 's') &&
                lowered.find_first_not_of(lowered[0]) == std::string::npos) {
                s.tokens.push_back({Token::Kind::Date, "[" + lowered + "]"});
                s.isDate = true;
            }
            i = end + 1;
        } else if (startsWithNoCase(code, i, "General")) {
            s.tokens.push_back({Token::Kind::General, ""});
            i += 7;
        } else if (startsWithNoCase(code, i, "AM/PM") || startsWithNoCase(code, i, "A/P")) {
            // The marker is taken whole, with its spelling kept for formatDate; read letter by
            // letter, its M would become a month.
            std::size_t len = startsWithNoCase(code, i, "AM/PM") ? 5 : 3;
            s.tokens.push_back({Token::Kind::Date, std::string(code.substr(i, len))});
            s.hasAmPm = s.isDate = true;
            i += len;
        } else if (lc == 'y' || lc == 'm' || lc == 'd' || lc == 'h' || lc == 's') {
            std::size_t j = i;
            while (j < code.size() && lower(code[j]) == lc)
                ++j;
            // The run is stored in lower case, so the later tests on the first letter need only
            // one case.
            std::string run(j - i, lc);
            // Fractions of a second: "ss.00".
            if (lc == 's' && j < code.size() && code[j] == '.' && j + 1 < code.size() && code[j + 1] == '0') {
                // The point and its zeros join the seconds token, so "ss.00" is one token and the
                // point does not become a decimal point of its own.
                std::size_t k = j + 1;
                while (k < code.size() && code[k] == '0')
                    ++k;
                run += code.substr(j, k - j);
                j = k;
            }
            s.tokens.push_back({Token::Kind::Date, run});
            s.isDate = true;
            i = j;
        } else if (c == '0' || c == '#' || c == '?') {
            Token t{Token::Kind::Digit, ""};
            t.digit = c;
            s.tokens.push_back(t);
            ++i;
        } else if (c == '.') {
            s.tokens.push_back({Token::Kind::Point, "."});
            ++i;
        } else if (c == ',') {
            s.tokens.push_back({Token::Kind::Comma, ","});
            ++i;
        } else if (c == '%') {
            s.tokens.push_back({Token::Kind::Percent, "%"});
            ++i;
        } else if ((c == 'E' || c == 'e') && i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) {
            // An E counts as an exponent only with a sign after it; otherwise it falls through to
            // a literal. The token keeps the sign, which decides whether a plus is shown.
            s.tokens.push_back({Token::Kind::Exponent, std::string(1, code[i + 1])});
            i += 2;
        } else if (c == '@') {
            s.tokens.push_back({Token::Kind::Text, "@"});
            s.hasText = true;
            ++i;
        } else {
            literal(std::string(1, c));
            ++i;
        }
    }
    // In a date section, m right after an hour or before seconds means minutes.
    if (s.isDate) {
        // This has to wait until the section is parsed, because seconds may follow the m. Minutes
        // are renamed to n: "h:mm" becomes h, nn and "mm:ss" becomes nn, ss, while "yyyy-mm-dd"
        // keeps its month. Three or more letters stay a month name.
        for (std::size_t i = 0; i < s.tokens.size(); ++i) {
            Token& t = s.tokens[i];
            if (t.kind != Token::Kind::Date || t.text[0] != 'm' || t.text.size() > 2)
                continue;
            bool minute = false;
            // Only the nearest date token on each side counts; literals such as ':' between them
            // are passed over.
            for (std::size_t j = i; j-- > 0;)
                if (s.tokens[j].kind == Token::Kind::Date) {
                    minute = s.tokens[j].text[0] == 'h' || s.tokens[j].text.substr(0, 2) == "[h";
                    break;
                }
            for (std::size_t j = i + 1; j < s.tokens.size() && !minute; ++j)
                if (s.tokens[j].kind == Token::Kind::Date) {
                    minute = s.tokens[j].text[0] == 's' || s.tokens[j].text.substr(0, 2) == "[s";
                    break;
                }
            if (minute)
                t.text = t.text.size() == 1 ? "n" : "nn";
        }
    }
    return s;
}

// Puts the text in place of each '@' and keeps the literals; other tokens write nothing. "No. "@
// with the prefix in quotes turns A7 into "No. A7".
std::string TextFormat::formatText(const Section& s, const std::string& text) {
    std::string out;
    for (const Token& t : s.tokens)
        out += t.kind == Token::Kind::Text ? text : (t.kind == Token::Kind::Literal ? t.text : "");
    return out;
}

std::string TextFormat::formatNumber(const Section& s, double x, bool withSign) const {
    const auto& tokens = s.tokens;
    bool negative = x < 0;
    x = std::fabs(x);
    // tokens.size() stands for "not found"; it lies behind every index, so the position tests
    // below hold without a separate check.
    std::size_t exponentAt = tokens.size(), pointAt = tokens.size();
    int intDigits = 0, fracDigits = 0, expDigits = 0, percents = 0, scale = 0;
    bool grouping = false, general = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Kind::Exponent && exponentAt == tokens.size())
            exponentAt = i;
        else if (t.kind == Token::Kind::Point && pointAt == tokens.size() && exponentAt == tokens.size())
            pointAt = i;
        else if (t.kind == Token::Kind::Digit)
            (i > exponentAt ? expDigits : (i > pointAt ? fracDigits : intDigits))++;
        else if (t.kind == Token::Kind::Percent)
            ++percents;
        else if (t.kind == Token::Kind::General)
            general = true;
        else if (t.kind == Token::Kind::Comma && i < pointAt && i < exponentAt) {
            // A comma between two digits asks for thousands separators; one after the last digit,
            // or after another comma, divides by 1000. "#,##0,," therefore groups and divides by a
            // million, showing 12345678 as 12.
            bool digitBefore = i > 0 && tokens[i - 1].kind == Token::Kind::Digit;
            bool digitAfter = i + 1 < tokens.size() && tokens[i + 1].kind == Token::Kind::Digit;
            if (digitBefore && digitAfter)
                grouping = true;
            else if (digitBefore || (i > 0 && tokens[i - 1].kind == Token::Kind::Comma))
                ++scale;
        }
    }
    // Scaling comes before the digits are split, so that rounding applies to the number as shown:
    // 0.256 under "0.0%" becomes 25.6%.
    x *= std::pow(100.0, percents) / std::pow(1000.0, scale);
    std::string whole, fraction, exponent;
    if (exponentAt < tokens.size()) {
        int e = 0;
        if (x != 0) {
            // The exponent leaves as many whole digits as there are placeholders, at least one.
            // For 12345 under "0.00E+00" it is 4 - 1 + 1 = 4, the mantissa is 1.2345 and the text
            // is "1.23E+04". Zero is handled apart because it has no logarithm.
            e = static_cast<int>(std::floor(std::log10(x))) - std::max(intDigits, 1) + 1;
            double mantissa = x / std::pow(10.0, e);
            splitDigits(mantissa, fracDigits, whole, fraction);
            // Rounding can add a digit: 9.996 at two places becomes "10.00". Raising the exponent
            // and splitting again gives "1.00E+01".
            if (whole.size() > static_cast<std::size_t>(std::max(intDigits, 1))) {
                ++e;
                splitDigits(x / std::pow(10.0, e), fracDigits, whole, fraction);
            }
        } else {
            splitDigits(0, fracDigits, whole, fraction);
        }
        std::string digits = std::to_string(std::abs(e));
        while (static_cast<int>(digits.size()) < expDigits)
            digits.insert(digits.begin(), '0');
        // A minus is written under both "E+" and "E-", a plus only under "E+".
        exponent = (e < 0 ? "-" : (tokens[exponentAt].text == "+" ? "+" : "")) + digits;
    } else {
        splitDigits(x, fracDigits, whole, fraction);
    }
    // The fraction digits: '#' drops trailing zeros, '?' shows them as blanks.
    std::size_t lastNonZero = fraction.find_last_not_of('0');
    // Digits from keep on are trailing zeros, which only a '0' placeholder writes. For 1.5 under
    // "0.0##" the fraction is "500" and keep is 1, so the text is "1.5".
    std::size_t keep = lastNonZero == std::string::npos ? 0 : lastNonZero + 1;

    // The whole digits fill the placeholders from the right; the first
    // placeholder takes all digits left over.
    std::vector<std::string> intFill(static_cast<std::size_t>(intDigits));
    {
        // digit counts down through the whole part and j through the placeholders. 12345 under
        // "00-00" fills 5, 4 and 3 from the right and leaves "12" to the first, giving "123-45".
        int digit = static_cast<int>(whole.size()) - 1;
        int j = intDigits - 1;
        for (std::size_t i = tokens.size(); i-- > 0;) {
            const Token& t = tokens[i];
            if (t.kind != Token::Kind::Digit || i > pointAt || i > exponentAt)
                continue;
            std::string& slot = intFill[static_cast<std::size_t>(j)];
            if (j == 0)
                slot = digit >= 0 ? whole.substr(0, static_cast<std::size_t>(digit) + 1) : "";
            else if (digit >= 0)
                slot = std::string(1, whole[static_cast<std::size_t>(digit)]);
            // Once the digits have run out, the placeholder itself decides: '0' writes a zero, '?'
            // a blank and '#' nothing, so 7 under "00-00" becomes "00-07".
            if (digit < 0 || (j == 0 && slot.empty()))
                slot = t.digit == '0' ? "0" : (t.digit == '?' ? " " : "");
            digit = j == 0 ? -1 : digit - 1;
            --j;
        }
    }
    std::string out;
    bool exponentWritten = false;
    int intIndex = 0, fracIndex = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        switch (t.kind) {
        case Token::Kind::Literal:
            out += t.text;
            break;
        case Token::Kind::Digit:
            if (i > exponentAt) {
                // The first placeholder after the E writes the whole exponent, already padded to
                // the placeholder count; the later ones write nothing.
                if (!exponentWritten)
                    out += exponent;
                exponentWritten = true;
            } else if (i > pointAt) {
                std::size_t k = static_cast<std::size_t>(fracIndex++);
                if (k < keep || t.digit == '0')
                    out += fraction[k];
                else if (t.digit == '?')
                    out += ' ';
            } else {
                if (grouping) {
                    // With grouping, the first whole placeholder writes the complete whole part
                    // and the others add nothing. The comma tokens write nothing either, since the
                    // separators follow the digits and not the places of the commas in the code.
                    if (intIndex == 0) {
                        std::string all;
                        for (const auto& piece : intFill)
                            all += piece;
                        // Separators are counted from the right and stop at the first digit, so
                        // blanks from '?' get none. "1234567" first becomes "1234,567", then
                        // "1,234,567".
                        std::size_t first = all.find_first_of("0123456789");
                        if (first != std::string::npos)
                            for (std::size_t p = all.size(); p > first + 3; p -= 3)
                                all.insert(p - 3, 1, ',');
                        out += all;
                    }
                } else {
                    out += intFill[static_cast<std::size_t>(intIndex)];
                }
                ++intIndex;
            }
            break;
        case Token::Kind::Point:
            // Only the decimal point found above divides the number; a further point is copied as
            // text.
            if (i == pointAt)
                out += '.';
            else
                out += t.text;
            break;
        case Token::Kind::Percent:
            out += '%';
            break;
        case Token::Kind::Exponent:
            out += 'E';
            break;
        case Token::Kind::General:
            // x is without its sign here and already scaled; the sign is added at the end.
            out += grid::formatNumber(x);
            break;
        case Token::Kind::Text:
            out += grid::formatNumber(x);
            break;
        default:
            break;
        }
    }
    // Without digits after the E no placeholder has written the exponent, so it goes at the end.
    if (exponentAt < tokens.size() && expDigits == 0)
        out += exponent;
    if (general && intDigits == 0 && fracDigits == 0 && !negative)
        return out;
    // The minus goes before the whole text, literals included: -5 under "$0" is "-$5".
    return negative && withSign ? "-" + out : out;
}

bool TextFormat::formatDate(const Section& s, double serial, std::string& out) const {
    // A refused serial leaves out untouched and makes apply return false.
    if (serial < 0 || serial > dates::kMaxSerial + 1)
        return false;
    // Round to the finest second fraction shown.
    int secondDecimals = 0;
    for (const Token& t : s.tokens)
        if (t.kind == Token::Kind::Date && t.text[0] == 's' && t.text.find('.') != std::string::npos)
            secondDecimals = std::max(secondDecimals, static_cast<int>(t.text.size() - t.text.find('.') - 1));
    // The time is rounded once, in ticks of the finest unit, before it is taken apart, so a carry
    // reaches the date. 0.999999 under "hh:mm:ss" is 86399.9 seconds, which rounds to 86400:
    // midnight of the next day and not a sixtieth second.
    double unit = 86400 * std::pow(10.0, secondDecimals);
    double ticks = std::round(serial * unit);
    long long days = static_cast<long long>(std::floor(ticks / unit));
    double daySeconds = (ticks - static_cast<double>(days) * unit) / std::pow(10.0, secondDecimals);
    long long secondsWhole = static_cast<long long>(std::floor(daySeconds));
    double secondFraction = daySeconds - static_cast<double>(secondsWhole);
    int year = 0, month = 0, day = 0;
    dates::dateOf(days, year, month, day);
    long long hour = secondsWhole / 3600, minute = secondsWhole / 60 % 60, second = secondsWhole % 60;
    double totalSeconds = static_cast<double>(days) * 86400 + daySeconds;
    out.clear();
    for (const Token& t : s.tokens) {
        if (t.kind == Token::Kind::Literal) {
            out += t.text;
            continue;
        }
        // These have no numeric meaning in a date and are written as they stand; digit
        // placeholders, General and '@' write nothing.
        if (t.kind == Token::Kind::Point || t.kind == Token::Kind::Comma || t.kind == Token::Kind::Percent) {
            out += t.text;
            continue;
        }
        if (t.kind != Token::Kind::Date)
            continue;
        const std::string& code = t.text;
        std::size_t n = code.size();
        if (code[0] == '[') {
            // Elapsed units count from serial 0 and do not wrap at a day: 1.5 under "[h]:mm" is
            // 129600 seconds and shows "36:00".
            long long elapsed = code[1] == 'h' ? static_cast<long long>(totalSeconds) / 3600
                                               : (code[1] == 'm' ? static_cast<long long>(totalSeconds) / 60
                                                                 : static_cast<long long>(totalSeconds));
            std::string digits = std::to_string(elapsed);
            // n includes the two brackets, so n - 2 letters give the least number of digits.
            while (digits.size() < n - 2)
                digits.insert(digits.begin(), '0');
            out += digits;
        } else if (lower(code[0]) == 'a') {
            bool pm = hour >= 12;
            // The length tells "AM/PM" from "A/P", and the case of the first letter sets the case
            // of the output.
            if (n == 5)
                out += code[0] == 'a' ? (pm ? "pm" : "am") : (pm ? "PM" : "AM");
            else
                out += code[0] == 'a' ? (pm ? "p" : "a") : (pm ? "P" : "A");
        } else {
            switch (code[0]) {
            case 'y':
                out += n <= 2 ? twoDigits(year % 100) : std::to_string(year);
                break;
            case 'm':
                // One or two letters give the number, three the short name, five the initial;
                // other lengths give the full name.
                out += n == 1 ? std::to_string(month)
                              : (n == 2 ? twoDigits(month)
                                        : (n == 3 ? std::string(kMonthNames[month - 1]).substr(0, 3)
                                                  : (n == 5 ? std::string(1, kMonthNames[month - 1][0])
                                                            : std::string(kMonthNames[month - 1]))));
                break;
            case 'd': {
                int weekday = dates::weekdayOf(days);
                out += n == 1 ? std::to_string(day)
                              : (n == 2 ? twoDigits(day)
                                        : (n == 3 ? std::string(kDayNames[weekday]).substr(0, 3)
                                                  : std::string(kDayNames[weekday])));
                break;
            }
            case 'h': {
                // On the 12-hour clock both midnight and noon show 12, and 13 shows 1. The marker
                // may stand anywhere in the section, which is why parsing records it beforehand.
                long long h = s.hasAmPm ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
                out += n == 1 ? std::to_string(h) : twoDigits(h);
                break;
            }
            case 'n':
                out += n == 1 ? std::to_string(minute) : twoDigits(minute);
                break;
            case 's': {
                std::size_t point = code.find('.');
                std::size_t letters = point == std::string::npos ? n : point;
                out += letters == 1 ? std::to_string(second) : twoDigits(second);
                if (point != std::string::npos) {
                    int decimals = static_cast<int>(n - point - 1);
                    char buf[32];
                    std::snprintf(buf, sizeof buf, "%.*f", decimals, secondFraction);
                    // Drops the leading zero of "0.25", so that ".25" follows the seconds.
                    out += std::string(buf).substr(1);
                }
                break;
            }
            default:
                break;
            }
        }
    }
    return true;
}

bool TextFormat::apply(const Value& value, std::string& out) const {
    // Stays 0 for a value that is neither number, text nor boolean, so such a value is formatted
    // as zero.
    double x = 0;
    // Booleans ignore the format code.
    if (value.type == Value::Type::Boolean) {
        out = value.toText();
        return true;
    }
    // Text that reads as a number goes on as that number, with x set by the conversion. Other text
    // uses the fourth section, or a single section with '@', and otherwise stays as it is.
    if (value.type == Value::Type::Text && !ValueConversion::textToNumber(value.text, x)) {
        if (m_sections.size() >= 4)
            out = formatText(m_sections[3], value.text);
        else if (m_sections.size() == 1 && m_sections[0].hasText)
            out = formatText(m_sections[0], value.text);
        else
            out = value.text;
        return true;
    }
    if (value.type == Value::Type::Number)
        x = value.number;
    // Sections: positive; negative; zero. A negative number in its own
    // section shows without its sign, which the section writes if wanted.
    const Section* section = &m_sections[0];
    bool withSign = true;
    // An empty second section is passed over: -5 under "0.00;" shows "-5.00" from the first
    // section. Under "0.0;(0.0)", -2.5 shows "(2.5)".
    if (x < 0 && m_sections.size() >= 2 && !m_sections[1].tokens.empty()) {
        section = &m_sections[1];
        withSign = false;
    } else if (x == 0 && m_sections.size() >= 3) {
        section = &m_sections[2];
    }
    if (section->isDate) {
        // In the negative section the serial is passed without its sign; a negative serial in the
        // first section is refused.
        if (!formatDate(*section, withSign ? x : -x, out))
            return false;
        return true;
    }
    bool hasPlaceholders = false;
    for (const Token& t : section->tokens)
        hasPlaceholders = hasPlaceholders || t.kind != Token::Kind::Literal;
    // An empty code shows nothing. Without this exit formatNumber would still write the sign, and
    // a negative number would appear as "-".
    if (!hasPlaceholders && m_sections.size() == 1 && section->tokens.empty()) {
        out.clear();
        return true;
    }
    out = formatNumber(*section, withSign ? x : std::fabs(x), withSign);
    return true;
}

} // namespace grid
