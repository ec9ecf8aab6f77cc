/*
 * Rounds numbers in decimal, writes them as cell text and reads such text back. A percent is
 * multiplied by 100 before rounding, so the decimals count in the figure shown.
 */
#include "platform/grid/NumberFormat.h"

#include "platform/grid/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace grid {

double NumberFormat::round(double x, int digits) {
    double scale = std::pow(10.0, digits);
    double scaled = x * scale;
    // A nudge of a few units in the last place decides the halves as written.
    double y = std::round(scaled + std::copysign(1e-12 * std::max(1.0, std::fabs(scaled)), scaled)) / scale;
    // When the scaling overflows, the result is infinite or not a number, and x comes back
    // unrounded.
    return std::isfinite(y) ? y : x;
}

std::string NumberFormat::fixed(double x, int decimals, bool separator, bool percent) {
    if (percent)
        x *= 100;
    x = round(x, decimals);
    int len = std::snprintf(nullptr, 0, "%.*f", decimals, x);
    std::string out(static_cast<std::size_t>(len) + 1, '\0');
    std::snprintf(out.data(), out.size(), "%.*f", decimals, x);
    out.resize(static_cast<std::size_t>(len));
    // A text of zeros only loses its sign: -0.001 with two decimals prints as "-0.00" and becomes
    // "0.00".
    if (out == "-0" || out.find_first_not_of("-0.") == std::string::npos)
        out.erase(0, out.front() == '-' ? 1 : 0);
    if (separator) {
        std::size_t start = out.front() == '-' ? 1 : 0;
        std::size_t point = out.find('.');
        std::size_t intEnd = point == std::string::npos ? out.size() : point;
        // Works leftward from the point: "1234567" gets a comma at 4, then at 1, giving
        // "1,234,567". Counting from start keeps "-123" from becoming "-,123".
        for (std::size_t i = intEnd; i > start + 3; i -= 3)
            out.insert(i - 3, 1, ',');
    }
    return percent ? out + "%" : out;
}

bool NumberFormat::parse(std::string_view text, double& out) {
    std::string clean;
    for (char c : text)
        if (c != ',')
            clean += c;
    while (!clean.empty() && (clean.back() == ' ' || clean.back() == '\t'))
        clean.pop_back();
    bool hasPercent = !clean.empty() && clean.back() == '%';
    if (hasPercent)
        clean.pop_back();
    if (!parseNumber(clean, out))
        return false;
    if (hasPercent)
        out /= 100;
    return true;
}

} // namespace grid
