#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace core {

namespace {

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// Accepts ASCII digits only, so the scanned numbers can be narrowed to char without loss.
bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

std::size_t skipBlanks(std::wstring_view text, std::size_t i) {
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

std::size_t skipDigits(std::wstring_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// Length of the decimal real at the start of text (sign, digits, fraction,
// exponent); 0 when there is none.
std::size_t realLength(std::wstring_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    std::size_t intEnd = skipDigits(text, i);
    std::size_t end = intEnd;
    bool digits = intEnd > i;
    if (end < text.size() && text[end] == L'.') {
        std::size_t fracEnd = skipDigits(text, end + 1);
        digits = digits || fracEnd > end + 1;
        end = fracEnd;
    }
    // A digit on either side of the point is enough: "5." and ".5" are numbers, "." and "+" are
    // not.
    if (!digits)
        return 0;
    if (end < text.size() && (text[end] == L'e' || text[end] == L'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == L'+' || text[e] == L'-'))
            ++e;
        std::size_t expEnd = skipDigits(text, e);
        // The exponent counts only when it has digits; in "2em" or "2e+" the number ends after the
        // 2.
        if (expEnd > e)
            end = expEnd;
    }
    return end;
}

// The decimal exponent after the mantissa, saturated: any exponent beyond
// the range of doubles many times over decides the same way, however many
// digits it has.
long long exponentOf(const std::string& number, std::size_t mantissaEnd) {
    constexpr long long kSaturated = 1'000'000'000;
    if (mantissaEnd == std::string::npos)
        return 0;
    std::size_t i = mantissaEnd + 1;
    bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-'))
        ++i;
    long long exponent = 0;
    // Capping at each step keeps the product far below the limit of long long, however many digits
    // follow.
    for (; i < number.size(); ++i)
        exponent = std::min(kSaturated, exponent * 10 + (number[i] - '0'));
    return negative ? -exponent : exponent;
}

// A number that from_chars finds out of range is either too large (its
// decimal exponent is positive) or too small; the runtime gives infinity or 0.
double outOfRangeValue(const std::string& number) {
    bool negative = number[0] == '-';
    std::size_t mantissaEnd = number.find_first_of("eE");
    std::string mantissa = number.substr(0, mantissaEnd);
    long long exponent = exponentOf(number, mantissaEnd);
    // There is such a digit, because a mantissa of zeros is never out of range.
    std::size_t firstDigit = mantissa.find_first_of("123456789");
    std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    // The power of ten that puts the point just before the first nonzero digit. "1e400" gives 400
    // + 1 - 0 = 401, so infinity; "0.001e-400" gives -400 + 1 - 4 = -403, then -402 because the
    // point itself took up one position, so 0.
    long long magnitude = exponent + static_cast<long long>(point) - static_cast<long long>(firstDigit);
    if (firstDigit > point)
        ++magnitude;
    double value = magnitude > 0 ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

double toDouble(std::wstring_view number) {
    std::string narrow(number.begin(), number.end());
    // from_chars takes a minus sign but no plus sign. The text must not be empty, which callers
    // ensure by checking realLength first.
    const char* first = narrow.data() + (narrow[0] == '+' ? 1 : 0);
    double value = 0;
    auto result = std::from_chars(first, narrow.data() + narrow.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return outOfRangeValue(narrow);
    return value;
}

} // namespace

int leadingInt(std::wstring_view text) {
    std::size_t i = skipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - L'0');
        // The cap is INT_MAX + 1, the size of INT_MIN, so "-2147483648" comes out exactly. Without
        // a minus sign the final clamp brings it down to INT_MAX: "99999999999" gives 2147483647.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double leadingReal(std::wstring_view text) {
    text.remove_prefix(skipBlanks(text, 0));
    std::size_t length = realLength(text);
    return length == 0 ? 0.0 : toDouble(text.substr(0, length));
}

bool parseInt(std::wstring_view text, int& value) {
    std::size_t begin = skipBlanks(text, 0);
    std::size_t i = begin;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    std::size_t end = skipDigits(text, i);
    // Refuses text without digits, such as a lone sign, and anything but blanks after the number.
    if (end == i || skipBlanks(text, end) != text.size())
        return false;
    std::string narrow(text.begin() + begin, text.begin() + end);
    const char* first = narrow.data() + (narrow[0] == '+' ? 1 : 0);
    int parsed = 0;
    auto result = std::from_chars(first, narrow.data() + narrow.size(), parsed);
    // A number beyond int is refused, not clamped as in leadingInt, and value keeps its old
    // content.
    if (result.ec != std::errc())
        return false;
    value = parsed;
    return true;
}

bool parseReal(std::wstring_view text, double& value) {
    std::size_t begin = skipBlanks(text, 0);
    std::wstring_view rest = text.substr(begin);
    std::size_t length = realLength(rest);
    if (length == 0 || skipBlanks(rest, length) != rest.size())
        return false;
    // Unlike parseInt, this accepts a number out of range: "1e400" succeeds with infinity.
    value = toDouble(rest.substr(0, length));
    return true;
}

std::wstring formatReal(double value, int precision, bool trimZeros) {
    precision = std::clamp(precision, 0, 17);
    if (value == 0)
        value = 0; // folds negative zero
    char buffer[400];
    // The longest result, a sign, 309 digits, the point and 17 decimals, takes 328 characters and
    // fits the buffer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    std::string text(buffer, result.ptr);
    if (std::isfinite(value) && text.size() > 1 && text[0] == '-' &&
        text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1); // a small negative value rounded to zero
    // Without a point the zeros belong to the integer, and "100" must not become "1". With one,
    // "2.500" becomes "2.5" and "3.000" becomes "3." and then "3".
    if (trimZeros && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return std::wstring(text.begin(), text.end());
}

std::string formatRealExactUtf8(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::wstring formatRealExact(double value) {
    std::string text = formatRealExactUtf8(value);
    return std::wstring(text.begin(), text.end());
}

} // namespace core
